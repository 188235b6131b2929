// The root of an ordinary popup: a window with battlements, a title and a close button. Its children are stacked
// and centred in the window, which takes their height; they may use `parent.width`, but no anchors to it.
import QtQuick
import "../engine"
import "../theme"

PopupBackdrop {
    id: root

    property alias titleTerm: title.term
    property color tone: Theme.rim
    // Whether it has a close button and closes on a tap outside.
    property bool closable: true
    property real windowWidth: Theme.popupWidth
    property alias spacing: stack.spacing
    readonly property alias title: title
    readonly property alias closeButton: closeButton
    readonly property alias window: window
    default property alias contents: stack.data
    // What lies freely over the window, with the window as its parent.
    property alias overlay: overlay.data

    closesOnBackdrop: closable

    InputBlocker {
        id: window

        anchors.centerIn: parent
        width: root.windowWidth
        height: stack.y + stack.height + Theme.gapLarge + Theme.bevel
        scale: root.pop

        Panel {
            anchors.fill: parent
            anchors.topMargin: Theme.gapLarge
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
        }

        Battlement {
            id: header

            width: parent.width
            tone: root.tone

            Title {
                id: title

                anchors.centerIn: header.face
                width: header.width - 2 * (Theme.touchSize + Theme.gapLarge)
                height: header.face.height
            }

            IconButton {
                id: closeButton

                objectName: "CloseButton"
                anchors.right: header.face.right
                anchors.rightMargin: Theme.gapSmall
                anchors.verticalCenter: header.face.verticalCenter
                visible: root.closable
                size: 96
                tone: Theme.red
                icon: "icons/close"
                closesPopup: true
            }
        }

        Stack {
            id: stack

            x: Theme.gapLarge + Theme.gapSmall
            y: header.height + Theme.margin
            width: window.width - 2 * x
        }

        Item {
            id: overlay

            anchors.fill: parent
        }
    }
}
