// The five dice of a player's deck.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"

Row {
    id: root

    property real size

    Repeater {
        model: 5

        DieSlot {
            required property int index

            objectName: "Hand" + index
            size: root.size
        }
    }
}
