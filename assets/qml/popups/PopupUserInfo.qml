// A player's profile card.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupFrame {
    titleTerm: "PROFILE_TITLE"

    overlay: Spinner {
        id: preloader

        objectName: "Preloader"
        anchors.centerIn: parent
    }

    Item {
        width: parent.width
        height: avatar.height
        opacity: preloader.visible ? 0 : 1

        PlayerAvatar {
            id: avatar

            size: 230
        }

        IconButton {
            objectName: "ChangeAvatarButton"
            x: avatar.width - width + 20
            y: avatar.height - height + 12
            visible: false
            size: 92
            icon: "icons/edit"
        }

        Well {
            id: plate

            x: avatar.width + Theme.gapLarge
            width: parent.width - x
            height: Theme.touchSize

            Label {
                objectName: "UserNameText"
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap + (rename.visible ? rename.width - Theme.gapSmall : 0)
                size: Theme.fontLarge
                horizontalAlignment: Text.AlignLeft
            }

            IconButton {
                id: rename

                objectName: "ChangeNameButton"
                anchors.right: parent.right
                visible: false
                icon: "icons/edit"
            }
        }

        PlayerLevel {
            id: level

            x: plate.x
            y: plate.height + 10
            size: Theme.fontBody + 4
        }

        Amount {
            anchors.right: parent.right
            anchors.verticalCenter: level.verticalCenter
            maximumWidth: 240
            size: Theme.fontLarge
            icon: "icons/trophy"
            label.objectName: "CurrentRatingText"
        }

        Label {
            objectName: "UserIDText"
            x: plate.x + Theme.gapSmall
            anchors.bottom: parent.bottom
            size: Theme.fontSmall
            color: Theme.textSoft
        }
    }

    RatingScale {
        width: parent.width
        opacity: preloader.visible ? 0 : 1
    }

    Grid {
        id: figures

        columns: 2
        spacing: 16
        opacity: preloader.visible ? 0 : 1

        Repeater {
            model: [
                ["WinsText", "icons/crown", "PROFILE_WINS"],
                ["LosesText", "icons/flag", "PROFILE_LOSSES"],
                ["WinRatingText", "icons/swords", "PROFILE_WIN_RATE"],
                ["RecordRatingText", "icons/trophy", "PROFILE_RECORD"],
                ["BestWaveText", "icons/skull", "PROFILE_BEST_WAVE"],
                ["AllDicesText", "icons/tab_dice", "PROFILE_DICE"]
            ]

            ProfileFigure {
                required property var modelData

                width: (figures.parent.width - figures.spacing) / 2
                valueName: modelData[0]
                icon: modelData[1]
                term: modelData[2]
            }
        }
    }

    PriceButton {
        objectName: "ResetRateButton"
        width: 460
        visible: false
        tone: Theme.red
        icon: "icons/gem"
        actionTerm: "PROFILE_RESET"
        label.objectName: "ResetRatePriceText"
    }
}
