// A portrait in a frame. The frame covers the corners of a square photograph.
import QtQuick
import "../theme"

Item {
    id: root

    property real size: 144
    property color tone: Theme.paper
    property alias sprite: picture.sprite
    readonly property alias picture: picture

    implicitWidth: size
    implicitHeight: size

    Well {
        anchors.fill: parent
        radius: width * 0.24
    }

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: root.width * 0.085
        sprite: "avatars/1"
    }

    Rectangle {
        anchors.fill: parent
        radius: width * 0.24
        color: "transparent"
        border.color: Theme.ink
        border.width: width * 0.11

        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.width * 0.03
            radius: parent.width * 0.21
            color: "transparent"
            border.color: root.tone
            border.width: parent.width * 0.055
        }
    }
}
