// One layer of a road: a round-ended bar from each corner to the next.
pragma ComponentBehavior: Bound
import QtQuick

Repeater {
    id: root

    required property var corners
    required property real thickness
    required property color tone

    model: Math.max(0, corners.length - 1)

    Rectangle {
        required property int index
        readonly property point from: root.corners[index]
        readonly property point to: root.corners[index + 1]

        x: (from.x + to.x - width) / 2
        y: (from.y + to.y - height) / 2
        width: Math.hypot(to.x - from.x, to.y - from.y) + height
        height: root.thickness
        radius: height / 2
        rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
        color: root.tone
    }
}
