// One of the player's five power-ups: the die, its level and the price of the next.
import QtQuick
import "../controls"
import "../theme"

TapArea {
    id: root

    property bool affordable: true

    width: 164
    height: 204

    Card {
        anchors.fill: parent
        tone: root.affordable ? Theme.green : Theme.panel
        shine: root.affordable ? 0.25 : 0.05
    }

    Item {
        objectName: "DiceContainer"
        x: (parent.width - width) / 2
        y: 14
        width: 122
        height: 122

        Item {
            objectName: "Slot"
            anchors.fill: parent
        }
    }

    Badge {
        x: -6
        y: -10
        tone: Theme.gold
        label.objectName: "Level"
    }

    Rectangle {
        x: 14
        y: 140
        width: parent.width - 2 * x
        height: 44
        radius: height / 2
        color: Theme.well

        Label {
            objectName: "Price"
            anchors.fill: parent
            size: Theme.fontSmall
            color: root.affordable ? Theme.text : Theme.textFaint
        }
    }
}
