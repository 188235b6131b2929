// A button that looks like whatever is put in it, and shrinks a little under the finger.
import QtQuick
import "../engine"
import "../theme"

ButtonWidget {
    id: root

    default property alias contents: body.data

    Item {
        id: body

        anchors.fill: parent
        scale: root.pressed && root.interactable ? 0.95 : 1

        Behavior on scale {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}
