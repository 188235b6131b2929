// The five slots of the active deck, and the critical damage that the collection adds up to.
pragma ComponentBehavior: Bound
import QtQuick
import ".."
import "../../controls"
import "../../theme"

Panel {
    id: root

    // A die waits for one of the slots.
    property bool inviting: false

    height: 448

    DeckHeading {}

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        spacing: Theme.gapSmall

        Repeater {
            model: 5

            TapArea {
                required property int index

                objectName: "DeckSlot" + index
                width: 180
                height: 212

                Well {
                    anchors.fill: parent
                    color: Theme.night
                    border.color: root.inviting ? Theme.gold : Theme.ink
                    border.width: root.inviting ? 7 : 3
                }

                DieSlot {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 4
                    size: 146
                }
            }
        }
    }

    Amount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 356
        icon: "effects/critical"
        label.objectName: "CriticalDamageText"
        label.color: Theme.textGold
    }
}
