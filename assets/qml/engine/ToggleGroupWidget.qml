// At most one of the toggles inside is on.
import QtQuick

Item {
    readonly property string widget: "ToggleGroup"
    // Whether a tap on the toggle that is on switches it off.
    property bool allowSwitchOff: false

    objectName: "ToggleGroup"
}
