// The social photo, or the offer to log in for it, over the six stored pictures.
import QtQuick
import "../controls"
import "../engine"
import "../theme"
import "parts"

PopupFrame {
    titleTerm: "AVATAR_TITLE"

    ToggleGroupWidget {
        width: parent.width
        height: pictures.y + pictures.height

        Well {
            id: photoSlot

            width: parent.width
            height: 290

            Item {
                objectName: "SocialPhoto"
                anchors.fill: parent
                visible: false

                AvatarChoice {
                    id: photo

                    x: pictures.x
                    anchors.verticalCenter: parent.verticalCenter
                    avatarId: 0

                    Spinner {
                        objectName: "SocialPhotoPreloader"
                        anchors.centerIn: parent
                    }
                }

                Label {
                    x: photo.x + photo.width + Theme.gapLarge
                    width: parent.width - x - Theme.gap
                    height: parent.height
                    wraps: true
                    horizontalAlignment: Text.AlignLeft
                    term: "AVATAR_PHOTO"
                }
            }

            Stack {
                objectName: "SocialLoginOffer"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap

                Label {
                    width: parent.width
                    color: Theme.textSoft
                    term: "AVATAR_LOGIN_OFFER"
                }

                Button {
                    objectName: "SocialLoginButton"
                    width: 620
                    icon: "icons/user"
                    term: "OPTIONS_SOCIAL_LOGIN"
                }
            }
        }

        Grid {
            id: pictures

            anchors.horizontalCenter: parent.horizontalCenter
            y: photoSlot.height + Theme.gapLarge
            columns: 3
            spacing: Theme.gapLarge

            Repeater {
                model: 6

                AvatarChoice {
                    required property int index

                    avatarId: index + 1
                }
            }
        }
    }
}
