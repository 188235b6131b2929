// The moonlit ground under the field. On a tall screen a forest fills the room above it.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    id: root

    property real spare

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.night
        }
        GradientStop {
            position: 0.2
            color: Theme.meadow
        }
        GradientStop {
            position: 0.7
            color: Theme.meadow
        }
        GradientStop {
            position: 1
            color: Theme.night
        }
    }

    Repeater {
        model: 70

        Picture {
            required property int index

            x: index * 0.618034 % 1 * (root.width - size)
            y: (0.1 + 0.75 * index / 70) * root.height
            size: 40
            sprite: "battle/tuft"
            tint: Theme.lit(Theme.meadow, 0.1)
        }
    }

    Repeater {
        model: root.spare > 120 ? 10 : 0

        Picture {
            required property int index

            x: index * 112 - 40
            y: root.spare * 0.8 - size - (index % 2 ? 40 : 10)
            size: Math.min(170, root.spare * 0.7)
            sprite: "battle/tree"
        }
    }
}
