// One line of the chat in a speech bubble. The player's own come from the other side.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

ButtonWidget {
    id: root

    property bool own

    height: bubble.height

    PlayerAvatar {
        id: avatar

        x: root.own ? root.width - width : 0
        size: 132
    }

    Rectangle {
        id: bubble

        x: root.own ? 0 : avatar.width + Theme.gapSmall
        width: root.width - avatar.width - Theme.gapSmall
        height: message.y + message.height + Theme.gap
        radius: Theme.radius
        color: root.own ? Theme.shaded(Theme.blue, 0.35) : root.pressed ? Theme.card : Theme.panel
        border.color: Theme.ink
        border.width: Theme.outline

        Label {
            id: name

            objectName: "UserText"
            x: Theme.gap + 4
            y: Theme.gapSmall
            width: figures.x - x - Theme.gapSmall
            height: 60
            minimumPixelSize: Theme.fontSmall
            color: Theme.textGold
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            id: figures

            x: bubble.width - width - Theme.gap
            anchors.verticalCenter: name.verticalCenter
            spacing: 4

            PlayerLevel {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.fontTiny + 2
                color: Theme.textSoft
                rightPadding: Theme.gapSmall
            }

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                size: 42
                sprite: "effects/critical"
            }

            Label {
                objectName: "CritText"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.fontTiny + 2
                color: Theme.textSoft
            }
        }

        Label {
            id: message

            objectName: "MessageText"
            x: name.x
            y: name.y + name.height + 2
            width: bubble.width - 2 * x
            wraps: true
            // Room for the longest line, but not for one made of line breaks.
            maximumLineCount: 12
            horizontalAlignment: Text.AlignLeft
        }
    }
}
