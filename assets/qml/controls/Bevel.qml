// The raised, outlined slab that buttons, cards and panels are cut from. Children lie on top of it.
import QtQuick
import "../theme"

Rectangle {
    id: root

    property color tone: Theme.card
    // The height of the dark edge under the face, and how far the face is pushed down into it.
    property real depth: Theme.bevel
    property real sink: 0
    // How much lighter the top of the face is, from 0 to 1.
    property real shine: 0.1
    readonly property alias face: face

    radius: Theme.radius
    color: Theme.shaded(tone, 0.42)
    border.color: Theme.ink
    border.width: Theme.outline

    Rectangle {
        id: face

        x: root.border.width
        y: root.border.width + root.sink
        width: root.width - 2 * x
        height: root.height - 2 * root.border.width - root.depth
        radius: root.radius - root.border.width
        border.color: Theme.lit(root.tone, 0.06 + root.shine)
        border.width: 3
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.lit(root.tone, root.shine)
            }
            GradientStop {
                position: 1
                color: Theme.shaded(root.tone, 0.04)
            }
        }
    }
}
