// All that a chest gave: its cards, three to a row, and its money.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"
import "../../theme"

Stack {
    id: root

    // The entrance, from 0 to 1.
    property real arrival: 1

    Repeater {
        model: 3

        Row {
            id: row

            required property int index

            spacing: Theme.gapLarge

            Repeater {
                model: 3

                SummaryCard {
                    required property int index
                    readonly property int place: row.index * 3 + index

                    objectName: "SummaryCard" + place
                    arrival: Math.max(0, Math.min(1, (root.arrival - place * 0.07) / 0.35))
                }
            }
        }
    }

    Row {
        spacing: 2 * Theme.gapLarge
        opacity: root.arrival

        Amount {
            objectName: "SoftMoney"
            visible: false
            icon: "icons/coin"
            size: Theme.fontTitle + 10
            label.objectName: "SoftMoneyText"
        }

        Amount {
            objectName: "HardMoney"
            visible: false
            icon: "icons/gem"
            size: Theme.fontTitle + 10
            label.objectName: "HardMoneyText"
        }
    }
}
