// One button of the tab bar. The pager shows "Selected" on the tab of the current page.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

ButtonWidget {
    id: root

    property alias icon: picture.sprite
    property alias term: label.term
    readonly property bool current: selected.visible && selected.imageEnabled

    width: Ui.canvasWidth / 5
    height: 184

    Picture {
        id: selected

        objectName: "Selected"
        anchors.centerIn: picture
        size: 190
        sprite: "decor/glow"
        opacity: 0.5
    }

    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        size: 132
        transformOrigin: Item.Bottom
        scale: root.pressed ? 0.72 : root.current ? 1 : 0.8

        Behavior on scale {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }

    Label {
        id: label

        anchors.top: picture.bottom
        width: parent.width
        size: Theme.fontSmall
        color: root.current ? Theme.text : Theme.textFaint
    }
}
