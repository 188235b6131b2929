// The face of a card, in its rarity's colour, with the slot for its die and the die's name. It is the view of
// a CardItem, but for the count, which goes beside it.
import QtQuick
import "../../controls"
import "../../theme"

Bevel {
    id: root

    property int rarity: 1
    readonly property color rarityColor: Theme.rarityColors[Math.max(0, rarity - 1)]

    height: width * 1.24
    radius: width * 0.11
    tone: Theme.shaded(rarityColor, 0.2)
    shine: 0.3

    Well {
        id: window

        x: root.width * 0.07
        y: x
        width: root.width - 2 * x
        height: width
        radius: root.radius * 0.6

        Picture {
            anchors.fill: parent
            sprite: "decor/glow"
            tint: root.rarityColor
        }

        Item {
            objectName: "Slot"
            anchors.centerIn: parent
            width: parent.width * 0.72
            height: width
        }
    }

    Title {
        objectName: "DiceNameText"
        x: window.x
        y: window.y + window.height
        width: window.width
        height: root.face.height - y
        size: Math.max(Theme.fontSmall + 2, root.width * 0.125)
    }

    Badge {
        objectName: "NewIcon"
        x: -Theme.gapSmall
        y: -height / 3
        height: Math.max(52, root.width * 0.16)
        rotation: -8
        visible: false
        term: "DICE_LIST_NEW"
    }
}
