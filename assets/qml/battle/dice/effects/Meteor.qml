// The die is marked, and late in the clip the rock comes down on it.
import QtQuick
import "../../../controls"
import "../../../theme"

Item {
    id: root

    property real clipProgress: 0
    readonly property real altitude: 450 * Math.min(1, 2.5 * (1 - clipProgress))

    Picture {
        anchors.centerIn: parent
        size: 170
        sprite: "battle/ring"
        tint: Theme.red
        scale: 1 + 0.08 * Math.sin(40 * root.clipProgress)
    }

    Picture {
        x: 0.6 * root.altitude - 0.31 * size
        y: -root.altitude - 0.69 * size
        size: 220
        sprite: "battle/meteor"
        opacity: Math.min(1, (450 - root.altitude) / 150)
    }
}
