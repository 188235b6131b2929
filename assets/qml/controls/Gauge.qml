// The look of a bar filled to `fraction`.
import QtQuick
import "../theme"

Well {
    id: root

    property real fraction: 0
    property color tone: Theme.blue

    radius: height / 2
    border.width: height > 30 ? Theme.outline : 3

    Rectangle {
        x: root.border.width
        y: x
        // Never narrower than its round ends.
        width: height + (root.width - 2 * x - height) * root.fraction
        height: root.height - 2 * y
        radius: height / 2
        visible: root.fraction > 0
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.lit(root.tone, 0.5)
            }
            GradientStop {
                position: 0.45
                color: root.tone
            }
            GradientStop {
                position: 1
                color: Theme.shaded(root.tone, 0.18)
            }
        }
    }
}
