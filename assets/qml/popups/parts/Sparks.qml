// Sparks that fly from this point as `life` runs from 0 to 1; run backwards, they gather in it.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"

Item {
    id: root

    property real life: 0
    property int count: 22
    property real reach: 560
    property color tint: "white"

    visible: life > 0 && life < 1

    Repeater {
        model: root.count

        Picture {
            required property int index
            // The golden angle spreads any number of them evenly.
            readonly property real angle: index * 2.39996
            readonly property real distance: root.reach * (0.4 + 0.6 * (index * 0.37 % 1)) * (1 - Math.pow(1 - root.life, 3))

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
            size: 110
            scale: (0.5 + index * 0.29 % 0.6) * Math.min(1, (1 - root.life) * 2)
            rotation: index * 40 + root.life * 160
            sprite: "decor/sparkle"
            tint: root.tint
        }
    }
}
