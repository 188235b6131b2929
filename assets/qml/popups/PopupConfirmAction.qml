// Asks before gems are spent.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "CONFIRM_TITLE"

    Picture {
        objectName: "Subject"
        size: 260
        sprite: "icons/warning"
    }

    Label {
        objectName: "BodyText"
        width: parent.width
        term: "CONFIRM_TITLE"
        wraps: true
    }

    Row {
        spacing: Theme.gap
        topPadding: Theme.gapSmall

        Button {
            objectName: "CancelButton"
            term: "CONFIRM_CANCEL"
            closesPopup: true
        }

        PriceButton {
            objectName: "ConfirmButton"
            icon: "icons/gem"
            label.objectName: "PriceText"
            closesPopup: true
        }
    }
}
