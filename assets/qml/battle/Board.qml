// The tray of one side's fifteen slots. Code gives it its size and place, and adds the slots themselves.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root

    property color tone
    property real pitch

    Bevel {
        anchors.fill: parent
        anchors.bottomMargin: -depth
        depth: 8
        tone: root.tone
        radius: Theme.radiusLarge - 8
    }

    Grid {
        anchors.centerIn: parent
        columns: 5
        spacing: Theme.gapSmall

        Repeater {
            model: 15

            Rectangle {
                width: root.pitch - Theme.gapSmall
                height: width
                radius: Theme.radius
                color: Theme.shaded(root.tone, 0.5)

                Rectangle {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    radius: 13
                    color: Theme.shaded(root.tone, 0.3)
                }
            }
        }
    }
}
