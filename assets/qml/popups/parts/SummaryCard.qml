// One die's cards in the summary of a chest.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: root

    property int rarity: 1
    // Its entrance, from 0 to 1.
    property real arrival: 1

    width: 250
    height: 340
    visible: false

    Item {
        anchors.fill: parent
        scale: root.arrival + 0.3 * Math.sin(root.arrival * Math.PI)

        PrizeFace {
            objectName: "DiceContainer"
            width: parent.width
            rarity: root.rarity
        }

        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            height: 58
            tone: Theme.paper
            label.objectName: "CardsQuantityText"
            label.size: Theme.fontBody
        }
    }
}
