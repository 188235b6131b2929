// A cleaver that is raised over a mob and comes down. The engine plays `clipProgress`.
import QtQuick
import "../controls"

Item {
    id: root

    property real clipProgress: 0
    readonly property real swing: Math.pow(Math.min(1, clipProgress / 0.8), 4)

    Picture {
        visible: root.swing === 1
        anchors.centerIn: parent
        size: 130
        sprite: "status/slash"
    }

    Picture {
        x: -30
        y: -70
        size: 100
        sprite: "status/cleaver"
        transformOrigin: Item.Right
        rotation: 60 - 75 * root.swing
    }
}
