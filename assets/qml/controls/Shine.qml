// A halo with rays, to go behind a prize. The rays turn only while `turning`.
import QtQuick

Picture {
    id: root

    property bool turning: false

    size: 640
    sprite: "decor/glow"

    Picture {
        anchors.fill: parent
        sprite: "decor/rays"
        tint: root.tint

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
            running: root.turning && root.visible
        }
    }
}
