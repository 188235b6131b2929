// A notice over the field. It takes no input, so a player whose partner never comes can still leave.
import QtQuick
import "../controls"
import "../theme"

PopupBackdrop {
    id: root

    modal: false
    dimColor: "transparent"

    Panel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -130
        width: Theme.popupWidth
        height: 200
        scale: root.pop

        Spinner {
            x: Theme.gapLarge
            anchors.verticalCenter: parent.face.verticalCenter
        }

        Label {
            anchors.fill: parent.face
            anchors.leftMargin: 180
            anchors.rightMargin: Theme.gapLarge
            term: "WAIT_OTHER_PLAYER"
            size: Theme.fontLarge
        }
    }
}
