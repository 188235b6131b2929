// A player's five dice with their levels; the slots are named `prefix` and 0 to 4.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"
import "../../theme"

Row {
    id: root

    property string prefix: "DeckSlot"
    property real size: 130

    spacing: Theme.gapLarge

    Repeater {
        model: 5

        DieSlot {
            required property int index

            objectName: root.prefix + index
            size: root.size
        }
    }
}
