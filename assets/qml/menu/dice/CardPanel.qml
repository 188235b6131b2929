// The frame that unfolds from behind an owned die's card. Its child is the button above "Use".
import QtQuick
import "../../controls"
import "../../theme"

Card {
    id: root

    default property alias contents: first.data

    x: -Theme.gapSmall
    y: -Theme.gapSmall
    z: -1
    width: parent ? parent.width - 2 * x : 0
    height: buttons.y + buttons.height + Theme.gap
    radius: Theme.radius + Theme.gapSmall
    tone: Theme.paper

    Column {
        id: buttons

        x: Theme.gapSmall + 2
        y: (root.parent ? root.parent.height : 0) + Theme.gap
        width: root.width - 2 * x
        spacing: Theme.gapSmall / 2

        Item {
            id: first

            width: parent.width
            height: childrenRect.height
        }

        Button {
            objectName: "UseButton"
            width: parent.width
            height: Theme.touchSize
            tone: Theme.gold
            term: "DICE_LIST_USE"
        }
    }
}
