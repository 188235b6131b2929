// The player's card, which opens the profile, and the settings button beside it.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: root

    height: 164

    TapArea {
        objectName: "UserInfoButton"
        width: root.width - options.width - Theme.gap
        height: root.height

        Card {
            id: card

            anchors.fill: parent
            tone: Theme.panel
        }

        Avatar {
            id: avatar

            x: Theme.gapSmall
            y: 10
            size: 136
            picture.objectName: "Avatar"
            picture.visible: false

            Spinner {
                objectName: "AvatarPreloader"
                anchors.centerIn: parent
                size: 72
            }
        }

        Label {
            id: name

            objectName: "UserNameText"
            x: avatar.x + avatar.width + Theme.gap
            y: 16
            width: medal.x - x - Theme.gapSmall
            height: 64
            size: Theme.fontLarge
            horizontalAlignment: Text.AlignLeft
        }

        ProgressBar {
            objectName: "ScoreSlider"
            x: name.x + trophy.width / 2
            anchors.verticalCenter: trophy.verticalCenter
            width: name.width - trophy.width / 2
            height: 50
            tone: Theme.orange
            label.objectName: "RatingText"
            label.size: Theme.fontSmall
        }

        Picture {
            id: trophy

            objectName: "RatingIcon"
            x: name.x - 6
            y: 76
            size: 68
            sprite: "icons/trophy"
        }

        Picture {
            id: medal

            objectName: "RatingLevelIcon"
            x: card.width - width - Theme.gapSmall
            y: 6
            width: 170
            height: 108
        }

        Label {
            objectName: "RatingLevelText"
            anchors.top: medal.bottom
            anchors.topMargin: -4
            anchors.horizontalCenter: medal.horizontalCenter
            width: medal.width
            size: Theme.fontTiny + 2
            color: Theme.textGold
        }
    }

    IconButton {
        id: options

        objectName: "OptionButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: 124
        tone: Theme.card
        icon: "icons/settings"
    }
}
