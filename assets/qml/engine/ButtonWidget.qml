// The behaviour of a button, without a look. The engine routes the pointer: templates use no MouseArea.
import QtQuick

Item {
    readonly property string widget: "Button"
    property bool interactable: true
    // Set by the engine.
    property bool pressed: false
    // A click hides the popup that the button is in, after any action that code has bound.
    property bool closesPopup: false

    // For what is look only.
    signal clicked

    objectName: "Button"
}
