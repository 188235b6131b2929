// One player on the PvP board.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

BoardRow {
    id: root

    height: 420

    ButtonWidget {
        objectName: "User"
        anchors.fill: parent
        opacity: pressed ? 0.8 : 1

        Item {
            objectName: "Details"
            anchors.fill: parent

            Well {
                id: plate

                x: Theme.gap
                y: 22
                width: parent.width - 2 * x
                height: 156
                color: root.plateTone
            }

            Card {
                id: placeCard

                x: plate.x + 18
                anchors.verticalCenter: plate.verticalCenter
                width: 116
                height: 116
                tone: root.placeTone

                Title {
                    objectName: "PlaceText"
                    anchors.centerIn: placeCard.face
                    width: 92
                    height: 90
                }
            }

            PlayerAvatar {
                id: avatar

                x: placeCard.x + placeCard.width + Theme.gapSmall
                anchors.verticalCenter: plate.verticalCenter
                size: 132
            }

            Label {
                id: name

                objectName: "NameText"
                x: avatar.x + avatar.width + 18
                y: plate.y + 14
                width: rating.x - x - Theme.gapSmall
                height: 66
                size: Theme.fontLarge
                minimumPixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignLeft
            }

            PlayerLevel {
                x: name.x - 4
                y: name.y + name.height + 2
            }

            Amount {
                id: rating

                x: plate.x + plate.width - width - Theme.gap
                anchors.verticalCenter: plate.verticalCenter
                maximumWidth: 240
                size: Theme.fontLarge
                icon: "icons/trophy"
                label.objectName: "RatingText"
            }

            Hand {
                anchors.horizontalCenter: parent.horizontalCenter
                y: plate.y + plate.height + 26
                size: 138
                spacing: Theme.gapLarge - 4
            }
        }
    }
}
