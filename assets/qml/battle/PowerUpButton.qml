// One of the player's five power-ups: the die, its level and the price of the next.
import QtQuick
import "../controls"
import "../theme"

TapArea {
    id: root

    property bool affordable: true
    // Where its card and the well of its price are drawn, as a button's slab is.
    property Item underlay: null

    width: 164
    height: 204

    Item {
        parent: root.underlay ?? root
        x: root.underlay ? root.x : 0
        y: root.underlay ? root.y : 0
        width: root.width
        height: root.height
        visible: root.visible

        Card {
            anchors.fill: parent
            tone: root.affordable ? Theme.green : Theme.panel
            shine: root.affordable ? 0.25 : 0.05
        }

        Rectangle {
            x: price.x
            y: price.y
            width: price.width
            height: price.height
            radius: height / 2
            color: Theme.well
        }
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

    Label {
        id: price

        objectName: "Price"
        x: 14
        y: 140
        width: parent.width - 2 * x
        height: 44
        size: Theme.fontSmall
        color: root.affordable ? Theme.text : Theme.textFaint
    }
}
