// The tray under one side's fifteen slots, wherever code lays that board out. It lies still, so it is drawn
// with the ground rather than with the dice on it.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root

    required property Board board

    x: board.x
    y: board.y
    width: board.width
    height: board.height

    Bevel {
        anchors.fill: parent
        anchors.bottomMargin: -depth
        depth: 8
        tone: root.board.tone
        radius: Theme.radiusLarge - 8
    }

    Grid {
        anchors.centerIn: parent
        columns: 5
        spacing: Theme.gapSmall

        Repeater {
            model: 15

            // Pictures rather than rounded rectangles, so that all the tiles draw together.
            Picture {
                width: root.board.pitch - Theme.gapSmall
                height: width
                sprite: "battle/slot"
                tint: Theme.shaded(root.board.tone, 0.5)

                Picture {
                    anchors.centerIn: parent
                    size: 26
                    sprite: "battle/slot_mark"
                    tint: Theme.shaded(root.board.tone, 0.3)
                }
            }
        }
    }
}
