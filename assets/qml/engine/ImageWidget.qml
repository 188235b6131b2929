// A sprite, fitted into the item and drawn at the screen's own resolution. It is drawn anew for every size and
// tint, so animate `scale` and `opacity` instead.
import QtQuick

Item {
    id: root

    readonly property string widget: "Image"
    property string sprite
    property color tint: "white"
    property bool grey: false
    // Set by the engine on every item that declares it, below an object that has been greyed.
    property bool greyed: false
    property bool imageEnabled: true
    // Fills the item instead of keeping the sprite's shape.
    property bool stretch: false
    // Above 1 for a picture that is shown scaled up.
    property real resolution: 1

    implicitWidth: 96
    implicitHeight: 96

    Item {
        width: root.width
        height: root.height
        visible: root.imageEnabled
        opacity: root.tint.a

        Image {
            readonly property real density: Ui.pixelRatio * root.resolution

            width: root.width
            height: root.height
            fillMode: root.stretch ? Image.Stretch : Image.PreserveAspectFit
            source: Ui.bridge.art(root.sprite, width * density, height * density, root.tint, root.grey || root.greyed)
        }
    }
}
