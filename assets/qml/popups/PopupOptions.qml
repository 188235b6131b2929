// The settings.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "OPTIONS_TITLE"

    Column {
        id: switches

        width: parent.width
        spacing: Theme.gapSmall

        Repeater {
            model: [
                ["MusicSwitch", "icons/music", "OPTIONS_MUSIC"],
                ["SoundSwitch", "icons/sound", "OPTIONS_SOUND"],
                ["NotificationSwitch", "icons/bell", "OPTIONS_NOTIFICATIONS"],
                ["InvitationSwitch", "icons/swords", "OPTIONS_INVITATIONS"]
            ]

            Card {
                id: option

                required property var modelData

                width: switches.width
                height: Theme.buttonHeight + Theme.gapSmall

                Picture {
                    id: icon

                    x: Theme.gap
                    anchors.verticalCenter: option.face.verticalCenter
                    size: 72
                    sprite: option.modelData[1]
                    opacity: toggle.isOn ? 1 : Theme.disabledOpacity
                }

                Label {
                    x: icon.x + icon.width + Theme.gap
                    width: toggle.x - x - Theme.gap
                    anchors.verticalCenter: option.face.verticalCenter
                    color: toggle.isOn ? Theme.text : Theme.textSoft
                    horizontalAlignment: Text.AlignLeft
                    term: option.modelData[2]
                }

                Switch {
                    id: toggle

                    objectName: option.modelData[0]
                    x: parent.width - width - Theme.gap
                    anchors.verticalCenter: option.face.verticalCenter
                }
            }
        }
    }

    Button {
        objectName: "SocialLoginButton"
        width: parent.width
        tone: Theme.green
        icon: "icons/user"
        term: "OPTIONS_SOCIAL_LOGIN"
        caption.anchors.horizontalCenterOffset: -70

        Well {
            objectName: "SocialReward"
            x: parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 80

            Amount {
                anchors.centerIn: parent
                icon: "icons/gem"
                text: "+"
                layoutDirection: Qt.RightToLeft
            }
        }
    }

    Button {
        objectName: "LanguagesButton"
        width: parent.width
        icon: "icons/globe"
        term: "OPTIONS_LANGUAGE"
    }

    Row {
        spacing: Theme.gap

        Button {
            id: feedback

            objectName: "FeedbackButton"
            width: (switches.width - Theme.gap) / 2
            icon: "icons/mail"
            term: "OPTIONS_FEEDBACK"
        }

        Button {
            objectName: "RateUsButton"
            width: feedback.width
            icon: "icons/star"
            term: "OPTIONS_RATE"
        }
    }
}
