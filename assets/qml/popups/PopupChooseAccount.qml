// Two accounts claim one login. It has no close button: the player must choose.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "CHOOSE_ACCOUNT_TITLE"
    closable: false

    Picture {
        size: 180
        sprite: "icons/warning"
    }

    Label {
        objectName: "BodyText"
        width: parent.width
        wraps: true
        maximumLineCount: 14
    }

    Label {
        width: parent.width
        bottomPadding: Theme.gapSmall
        wraps: true
        size: Theme.fontSmall
        color: Theme.textSoft
        term: "CHOOSE_ACCOUNT_HINT"
    }

    Button {
        objectName: "LoadButton"
        width: 680
        tone: Theme.green
        term: "CHOOSE_ACCOUNT_LOAD"
    }

    Button {
        objectName: "KeepButton"
        width: 680
        term: "CHOOSE_ACCOUNT_KEEP"
    }
}
