// One of a row of choices, lit while it is on. Put the row in a ToggleGroupWidget.
import QtQuick
import "../engine"
import "../theme"

ToggleWidget {
    id: root

    property color tone: Theme.gold
    property alias text: caption.text
    property alias term: caption.term
    property alias icon: caption.icon
    readonly property alias label: caption.label

    implicitWidth: 300
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : Theme.disabledOpacity

    Bevel {
        id: slab

        anchors.fill: parent
        radius: Math.min(Theme.radius, height * 0.3)
        tone: root.isOn ? root.tone : Theme.card
        depth: 9
        sink: root.pressed && root.interactable ? 7 : 0
        shine: root.isOn ? 0.3 : 0.05

        Amount {
            id: caption

            anchors.centerIn: slab.face
            maximumWidth: slab.face.width - Theme.gap
            label.color: root.isOn ? Theme.text : Theme.textSoft
            label.outlineColor: Theme.shaded(slab.tone, 0.72)
        }
    }
}
