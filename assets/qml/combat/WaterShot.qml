// A shot with a wake behind it.
import QtQuick

Shot {
    Decal {
        objectName: "Trail"
        anchors.right: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        z: -1
        width: 120
        height: 30
        sprite: "trail"
        visible: false
    }
}
