// How much of something the player has. With `canAdd` it shows a plus, and the whole counter is the button.
import QtQuick
import "../theme"

TapArea {
    id: root

    property alias icon: picture.sprite
    property alias text: label.text
    property bool canAdd: false
    readonly property alias picture: picture
    readonly property alias label: label

    implicitWidth: 300
    implicitHeight: 88
    interactable: canAdd

    Well {
        anchors.fill: parent
        anchors.margins: root.height * 0.1
        anchors.leftMargin: root.height * 0.4
        radius: Theme.radiusSmall + 4
        border.width: 4
    }

    Picture {
        id: picture

        size: root.height
        sprite: "icons/coin"
    }

    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: root.height
        anchors.rightMargin: root.canAdd ? plus.width + 6 : Theme.gap
    }

    Bevel {
        id: plus

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.height * 0.76
        height: root.height * 0.8
        radius: Theme.radiusSmall + 4
        border.width: 4
        depth: 6
        tone: Theme.green
        shine: 0.3
        visible: root.canAdd

        Picture {
            anchors.centerIn: plus.face
            size: plus.width * 0.62
            sprite: "icons/plus"
        }
    }
}
