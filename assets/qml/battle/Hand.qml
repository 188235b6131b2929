// A hand whose fingertip is at the item's origin. It taps there, or with `travel` drags to the right.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root

    property real travel: 0

    Picture {
        id: hand

        property real moved: 0

        x: moved - 0.4 * size
        y: -0.06 * size
        size: 170
        sprite: "icons/hand"
        transformOrigin: Item.Top

        SequentialAnimation {
            running: root.visible
            loops: Animation.Infinite

            PropertyAction {
                target: hand
                property: "moved"
                value: 0
            }
            NumberAnimation {
                target: hand
                property: "scale"
                from: 1.2
                to: 0.9
                duration: Theme.slow
            }
            NumberAnimation {
                target: hand
                property: "moved"
                to: root.travel
                duration: root.travel ? 2 * Theme.slow : Theme.quick
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                target: hand
                property: "scale"
                to: 1.2
                duration: Theme.slow
            }
        }
    }
}
