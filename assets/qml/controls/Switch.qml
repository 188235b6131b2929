// An on-off switch.
import QtQuick
import "../engine"
import "../theme"

ToggleWidget {
    id: root

    implicitWidth: 176
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : Theme.disabledOpacity

    Well {
        anchors.centerIn: parent
        width: parent.width
        height: knob.height - 12
        radius: height / 2
        color: root.isOn ? Theme.green : Theme.well
        border.width: Theme.outline
    }

    Bevel {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: root.isOn ? root.width - width : 0
        width: 92
        height: 92
        radius: 30
        depth: 8
        tone: root.isOn ? Theme.paper : Theme.textFaint
        scale: root.pressed ? 0.92 : 1

        Rectangle {
            anchors.centerIn: knob.face
            width: 26
            height: 26
            radius: 13
            color: root.isOn ? Theme.green : Theme.well
        }

        Behavior on x {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}
