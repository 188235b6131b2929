// The game server cannot be reached.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "CONNECTION_LOST_TITLE"
    closable: false

    Picture {
        sprite: "icons/offline"
        size: 240
    }

    Label {
        width: parent.width
        term: "CONNECTION_LOST_TEXT"
        wraps: true
    }

    Button {
        objectName: "ReconnectButton"
        width: 560
        tone: Theme.green
        term: "CONNECTION_LOST_BUTTON"
    }
}
