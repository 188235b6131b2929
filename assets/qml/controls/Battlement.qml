// The top of a castle wall: a slab with merlons standing above its rectangle.
pragma ComponentBehavior: Bound
import QtQuick
import "../theme"

Bevel {
    id: root

    property int merlons: 5

    implicitHeight: 144
    tone: Theme.rim
    shine: 0.15

    Repeater {
        model: root.merlons

        Rectangle {
            required property int index

            x: Theme.gapLarge + 2 * index * width
            y: -34
            z: -1
            width: (root.width - 2 * Theme.gapLarge) / (2 * root.merlons - 1)
            height: 60
            radius: Theme.radiusSmall
            color: Theme.lit(root.tone, 0.2)
            border.color: Theme.ink
            border.width: Theme.outline
        }
    }
}
