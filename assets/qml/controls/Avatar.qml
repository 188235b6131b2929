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

    // Pictures rather than rounded rectangles, which Qt cuts into slivers that shade several times what
    // they cover.
    Picture {
        anchors.fill: parent
        sprite: "frames/avatar_bed"
        tint: Theme.well
    }

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: root.width * 0.085
        sprite: "avatars/1"
    }

    Picture {
        anchors.fill: parent
        sprite: "frames/avatar_rim::" + String(Theme.ink).slice(1) + "+frames/avatar_rim_inner::"
                + String(root.tone).slice(1)
    }
}
