// A shot with a wake behind it.
import QtQuick

Shot {
    Decal {
        id: trail

        // Canvas units flown since the die: the wake is never longer, so it never reaches back past the die.
        property real flown: 0

        objectName: "Trail"
        anchors.right: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        z: -1
        width: 120
        height: 30
        sprite: "trail"
        transform: Scale {
            origin.x: trail.width
            xScale: Math.min(1, trail.flown / trail.width)
        }
    }
}
