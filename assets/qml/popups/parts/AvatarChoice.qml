// One portrait of the avatar chooser; the chosen one has a golden frame and a tick.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

ToggleWidget {
    id: root

    property int avatarId

    objectName: "Choice" + avatarId
    width: 230
    height: width

    Avatar {
        size: root.width
        scale: root.pressed ? 0.95 : 1
        tone: root.isOn ? Theme.gold : Theme.rim
        sprite: ""
        picture.objectName: "Avatar" + root.avatarId
    }

    Badge {
        x: root.width - width + 10
        y: root.height - height + 10
        height: 76
        visible: root.isOn
        tone: Theme.green

        Picture {
            anchors.centerIn: parent
            size: 48
            sprite: "icons/check"
        }
    }
}
