// The behaviour of a switch, without a look.
import QtQuick

Item {
    readonly property string widget: "Toggle"
    property bool interactable: true
    // The first state; from then on set by the engine, as `pressed` is.
    property bool isOn: false
    property bool pressed: false

    objectName: "Toggle"
}
