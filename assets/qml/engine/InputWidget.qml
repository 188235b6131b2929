// One line of typed text with a placeholder. Style `input` and `hint`; a background goes inside with z: -1.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    readonly property string widget: "InputField"
    property alias text: input.text
    property alias placeholder: hint.text
    property alias characterLimit: input.maximumLength
    property real padding: 24
    readonly property alias input: input
    readonly property alias hint: hint
    readonly property bool typing: input.activeFocus

    signal cue(string name)

    function activate() {
        input.forceActiveFocus();
        Qt.inputMethod.show(); // qmllint disable
    }

    function activateAt(distanceFromLeft) {
        activate();
        input.cursorPosition = input.positionAt(distanceFromLeft - padding, height / 2);
    }

    function deactivate() {
        input.focus = false;
    }

    objectName: "InputField"

    Text {
        id: hint

        anchors.fill: input
        visible: !input.text && !input.preeditText
        color: input.color
        opacity: 0.45
        font: input.font
        elide: Text.ElideRight
        textFormat: Text.PlainText
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
    }

    TextInput {
        id: input

        x: root.padding
        width: root.width - 2 * root.padding
        height: root.height
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        cursorDelegate: Rectangle {
            width: 4
            color: input.color
            visible: input.activeFocus
        }
        onTextEdited: root.cue("edited")
        onAccepted: root.cue("submitted")
    }
}
