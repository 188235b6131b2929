// A boss works itself into a rage and charges in a cloud of dust. The engine plays `clipProgress`.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root

    property real clipProgress: 0
    readonly property real rage: Math.min(1, clipProgress / 0.44)

    z: -1
    opacity: Math.min(1, 12 * (1 - clipProgress))

    Picture {
        anchors.centerIn: parent
        size: 340
        sprite: "decor/glow"
        tint: Theme.red
        opacity: root.rage
    }

    Picture {
        visible: root.rage === 1
        x: -size / 2
        y: -size * 0.62
        size: 220
        sprite: "status/dust"
        scale: 1 + 0.08 * Math.sin(70 * root.clipProgress)
    }
}
