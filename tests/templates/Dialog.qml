// A popup, for the engine's tests.
import QtQuick
import "../../assets/qml/engine"

PopupWidget {
    ButtonWidget { objectName: "Close"; anchors.centerIn: parent; width: 200; height: 200; closesPopup: true }
}
