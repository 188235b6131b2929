// A shot with a wake behind it.
import QtQuick
import Pipfort.Engine

Shot {
    Decal {
        id: trail

        // From the shot's start: about as fast as the shot flies, so that it never reaches back past the die.
        function grow() {
            growth.restart();
        }

        objectName: "Trail"
        anchors.right: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        z: -1
        width: 120
        height: 30
        sprite: "combat/trail"
        transform: Scale {
            id: stretch

            origin.x: trail.width
            xScale: 0
        }

        NumberAnimation {
            id: growth

            target: stretch
            property: "xScale"
            from: 0
            to: 1
            duration: 50
        }
    }
}
