// A scrolling window with a thin mark at its edge that shows how much more there is.
import QtQuick
import "../engine"
import "../theme"

ScrollWidget {
    id: root

    overlay: Rectangle {
        readonly property real travel: root.contentHeight - root.height

        x: root.width - width - 4
        y: visible ? (root.height - height) * Math.max(0, Math.min(1, root.contentY / travel)) : 0
        width: 8
        height: visible ? Math.max(Theme.touchSize, root.height * root.height / root.contentHeight) : 0
        radius: 4
        visible: root.vertical && travel > 1
        color: Theme.rim
        opacity: 0.6
    }
}
