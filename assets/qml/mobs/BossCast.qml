// A boss gathers its power and lets it go. The engine plays `clipProgress`.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root

    property real clipProgress: 0
    // The boss's mob type.
    property int type: 4
    readonly property color tone: [Theme.blue, Theme.green, Theme.pink, Theme.orange, Theme.red, Theme.teal][type - 4]
    // The skill takes effect between these two.
    readonly property real gather: Math.min(1, clipProgress / 0.6)
    readonly property real release: Math.max(0, (clipProgress - 0.6) / 0.4)

    z: -1

    Picture {
        anchors.centerIn: parent
        size: 340
        sprite: "decor/glow"
        tint: root.tone
        opacity: root.gather * (1 - root.release)
    }

    Picture {
        anchors.centerIn: parent
        size: 280
        sprite: "battle/swirl"
        tint: root.tone
        opacity: Math.min(1, 3 * root.gather) * (1 - root.release)
        scale: 1.3 - 0.5 * root.gather
        rotation: 540 * root.clipProgress
    }

    Picture {
        visible: root.release > 0
        anchors.centerIn: parent
        size: 400
        sprite: "battle/ring"
        tint: root.tone
        opacity: 1 - root.release * root.release
        scale: 0.4 + 1.2 * root.release
    }
}
