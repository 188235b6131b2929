// The root of a popup, as large as the canvas. The engine times it; the template draws `progress`.
import QtQuick

Item {
    id: root

    readonly property string widget: "Popup"
    // Off for a popup that takes no input at all and lets the pointer through.
    property bool modal: true
    // A tap that nothing in the popup catches hides it: give the window itself an InputBlocker.
    property bool closesOnBackdrop: false
    property real showSeconds: 0.25
    property real hideSeconds: 0.15
    // Above 0, it hides by itself this long after its show animation.
    property real autoHideSeconds: 0

    // Set by the engine. `shown` holds from the show on; `progress` rises evenly to 1 and falls while `hiding`.
    property bool shown: false
    property bool hiding: false
    property real progress: 0

    // Reaches Popup::eventListener.
    signal cue(string name)

    width: Ui.canvasWidth
    height: Ui.canvasHeight
    opacity: shown ? 1 : 0

    ButtonWidget {
        objectName: "Backdrop"
        anchors.fill: parent
        z: -1000
        closesPopup: root.closesOnBackdrop
    }

    InputBlocker {
        anchors.fill: parent
        z: 1000
        visible: root.hiding
    }
}
