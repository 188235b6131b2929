// A scene that covers the canvas, for the engine's tests.
import QtQuick
import "../../assets/qml/engine"

Item {
    width: Ui.canvasWidth
    height: Ui.canvasHeight

    Rectangle { anchors.fill: parent; color: "blue" }
    Item { objectName: "Shown" }
    Item { objectName: "Hidden"; visible: false }
}
