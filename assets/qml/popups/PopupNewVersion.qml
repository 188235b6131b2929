// This version of the game is no longer served.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "NEW_VERSION_TITLE"
    closable: false

    Picture {
        sprite: "icons/upgrade"
        size: 240
    }

    Label {
        width: parent.width
        term: "NEW_VERSION_TEXT"
        wraps: true
    }

    Button {
        objectName: "UpdateButton"
        width: 560
        tone: Theme.green
        term: "NEW_VERSION_BUTTON"
    }
}
