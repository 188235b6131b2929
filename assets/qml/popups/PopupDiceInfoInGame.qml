// A die's stats, on the half of the screen away from its board.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    property bool own: true

    modal: false
    dimColor: "transparent"

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.own ? 480 : root.height - 720) - height / 2
        width: Theme.popupWidth
        height: sheet.y + sheet.height + Theme.margin + Theme.bevel
        scale: root.pop

        Item {
            objectName: "DiceContainer"
            x: Theme.gapLarge + 8
            y: Theme.gapLarge + 4
            width: 200
            height: 200

            Item {
                objectName: "Slot"
                anchors.fill: parent
            }

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 20
                tone: Theme.blue
                label.objectName: "LevelText"
            }
        }

        DiceHeading {
            id: heading

            x: 290
            y: Theme.gap
            width: parent.width - x - Theme.margin
            height: 112
        }

        Label {
            objectName: "DescText"
            x: heading.x
            y: 140
            width: heading.width
            height: 150
            size: Theme.fontSmall
            wraps: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }

        DiceStatSheet {
            id: sheet

            x: Theme.margin
            y: 300
            width: parent.width - 2 * x
        }
    }
}
