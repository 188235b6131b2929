// A speech bubble over the board of the player who has sent an emote.
import QtQuick
import "../controls"
import "../theme"

PopupBackdrop {
    id: root

    property bool own: false

    modal: false
    dimColor: "transparent"
    autoHideSeconds: 1.5

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.own ? root.height - 720 : root.height / 2 - 600) - height / 2
        width: 270
        height: 250
        scale: root.pop

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (root.own ? parent.height - 8 : 4) - height / 2
            width: 60
            height: 60
            radius: 8
            rotation: 45
            color: Theme.paper
            border.color: Theme.ink
            border.width: Theme.outline
        }

        Rectangle {
            anchors.fill: parent
            radius: 80
            color: Theme.paper
            border.color: Theme.ink
            border.width: Theme.outline
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (root.own ? parent.height - 8 : 4) - height / 2
            width: 50
            height: 50
            rotation: 45
            antialiasing: true
            color: Theme.paper
        }

        Picture {
            objectName: "Emote"
            anchors.centerIn: parent
            size: 200
        }
    }
}
