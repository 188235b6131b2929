// A burst of sprites from the item's middle. They scatter and fade, or fly on to a target that code gives.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    readonly property string widget: "Particles"
    property string sprite
    property color tint: "white"
    property int count: 14
    property real particleSize: 72
    // How far they scatter, and how far of it up and down.
    property real spread: 240
    property real verticalSpread: spread
    // Seconds that one particle lives, and between the first one's start and the last one's.
    property real duration: 0.9
    property real stagger: 0.5
    property bool playOnEnable: false
    property bool loops: false

    // Set by the engine.
    property bool playing: false
    property real age: 0
    property bool hasTarget: false
    property point target

    Repeater {
        model: root.playing ? root.count : 0

        ImageWidget {
            required property int index

            readonly property real life: Math.max(0, Math.min(1, (root.age - root.stagger * index / root.count) / root.duration))
            // The golden angle spreads any number of them evenly.
            readonly property real angle: index * 2.39996
            readonly property real reach: root.spread * (0.45 + 0.55 * (index * 0.37 % 1)) * (1 - Math.pow(1 - life, 4))
            readonly property real lift: root.verticalSpread * (0.45 + 0.55 * (index * 0.37 % 1)) * (1 - Math.pow(1 - life, 4))
            readonly property real pull: root.hasTarget ? Math.pow(life, 3) : 0

            x: (root.width - width) / 2 + Math.cos(angle) * reach * (1 - pull) + root.target.x * pull
            y: (root.height - height) / 2 + Math.sin(angle) * lift * (1 - pull) + root.target.y * pull
            width: root.particleSize
            height: root.particleSize
            visible: life > 0 && life < 1
            scale: Math.min(1, life * 6) * (1 - 0.3 * pull)
            opacity: root.hasTarget ? 1 : Math.min(1, (1 - life) * 3)
            sprite: root.sprite
            tint: root.tint
        }
    }
}
