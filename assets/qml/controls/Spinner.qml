// A ring of pips that turns while it is visible.
import QtQuick

Item {
    id: root

    property real size: 128

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.fill: parent
        sprite: "decor/spinner"

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
