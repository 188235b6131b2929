// An invitation to a private match. It wants an answer, so only its two buttons close it.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupFrame {
    id: root

    property bool isPvp: true

    title.objectName: "TitleText"
    tone: isPvp ? Theme.orange : Theme.teal
    closable: false

    Picture {
        objectName: "LevelMedal"
        size: 200
        sprite: "medals/1"
    }

    Row {
        spacing: Theme.gapSmall

        Label {
            height: rating.height
            color: Theme.textSoft
            term: "LEVEL"
        }

        Label {
            objectName: "RatingLevelText"
            height: rating.height
            rightPadding: Theme.gapLarge
        }

        Amount {
            id: rating

            icon: "icons/trophy"
            label.objectName: "RatingText"
        }
    }

    Title {
        objectName: "NameText"
        width: parent.width
        color: Theme.textGold
    }

    Label {
        width: parent.width
        term: root.isPvp ? "INVITE_PVP_TEXT" : "INVITE_PVE_TEXT"
    }

    Well {
        width: parent.width
        height: 210

        DeckRow {
            anchors.centerIn: parent
            prefix: "HandSlot"
            size: 120
        }
    }

    Row {
        spacing: Theme.gap

        Button {
            objectName: "CancelButton"
            tone: Theme.red
            term: "INVITE_REFUSE"
            closesPopup: true
        }

        Button {
            objectName: "ConfirmButton"
            tone: Theme.green
            term: "INVITE_ACCEPT"
            closesPopup: true
        }
    }
}
