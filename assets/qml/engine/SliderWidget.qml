// A value that follows the finger across the item's width.
import QtQuick

ProgressWidget {
    property bool interactable: true

    objectName: "Slider"
    widget: "Slider"
}
