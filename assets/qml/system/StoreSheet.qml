// The sandbox store's stand-in for a phone's payment sheet.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "SANDBOX_STORE_TITLE"
    closable: false

    Picture {
        objectName: "ProductPicture"
        size: 260
    }

    Title {
        objectName: "ProductName"
        width: parent.width
    }

    Label {
        width: parent.width
        term: "SANDBOX_STORE_TEXT"
        wraps: true
    }

    Label {
        objectName: "OutcomeText"
        width: parent.width
        visible: false
        color: Theme.red
        wraps: true
    }

    PriceButton {
        objectName: "ConfirmButton"
        width: parent.width
        icon: ""
        actionTerm: "SANDBOX_STORE_CONFIRM"
        label.objectName: "ProductPrice"
    }

    Row {
        id: refusals

        objectName: "Refusals"
        width: parent.width
        spacing: Theme.gap

        Button {
            objectName: "CancelButton"
            width: (refusals.width - refusals.spacing) / 2
            textSize: Theme.fontBody
            term: "SANDBOX_STORE_CANCEL"
        }

        Button {
            objectName: "FailButton"
            width: (refusals.width - refusals.spacing) / 2
            tone: Theme.red
            textSize: Theme.fontBody
            term: "SANDBOX_STORE_FAIL"
        }
    }

    Button {
        objectName: "OkButton"
        width: parent.width
        visible: false
        term: "SANDBOX_OK"
    }
}
