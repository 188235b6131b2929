// Asks before the match is given up.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "GIVE_UP_TITLE"

    Picture {
        size: 200
        sprite: "icons/flag"
    }

    Label {
        width: parent.width
        term: "GIVE_UP_TEXT"
        wraps: true
    }

    Row {
        spacing: Theme.gap

        Button {
            objectName: "GiveUpButton"
            tone: Theme.red
            term: "GIVE_UP_CONFIRM"
            closesPopup: true
        }

        Button {
            objectName: "CancelButton"
            tone: Theme.green
            term: "GIVE_UP_CANCEL"
            closesPopup: true
        }
    }
}
