// Takes the player's name, or the id of a friend.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    id: root

    property bool asksForId: false
    readonly property var digits: RegularExpressionValidator {
        regularExpression: /[0-9]*/
    }

    title.objectName: "TitleText"
    // A tap beside the keyboard must not throw the text away.
    closesOnBackdrop: false

    Label {
        width: parent.width
        color: Theme.textSoft
        term: root.asksForId ? "ID_INPUT_HINT" : "NAME_SELECTION_HINT"
        wraps: true
    }

    InputField {
        width: parent.width
        height: Theme.buttonHeight
        characterLimit: 24
        input.font.pixelSize: Theme.fontLarge
        input.inputMethodHints: root.asksForId ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
        input.validator: root.asksForId ? root.digits : null
    }

    Button {
        objectName: "ConfirmButton"
        tone: Theme.green
        term: root.asksForId ? "INPUT_INVITE" : "INPUT_SAVE"
    }
}
