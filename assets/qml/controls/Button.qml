// A bevelled button with a caption, an icon or both. Children lie on its face and sink with it.
import QtQuick
import "../engine"
import "../theme"

ButtonWidget {
    id: root

    property color tone: Theme.blue
    property alias text: caption.text
    property alias term: caption.term
    property alias icon: caption.icon
    property alias textSize: caption.size
    property alias radius: slab.radius
    // Set by the engine.
    property bool greyed: false
    readonly property bool dull: greyed || !interactable
    readonly property alias caption: caption
    readonly property alias label: caption.label
    readonly property alias picture: caption.picture
    default property alias contents: front.data

    implicitWidth: 380
    implicitHeight: Theme.buttonHeight

    Bevel {
        id: slab

        anchors.fill: parent
        radius: Math.min(Theme.radius, height * 0.3)
        tone: root.dull ? Theme.grey : root.tone
        depth: Math.min(Theme.bevel, height / 10)
        sink: root.pressed && root.interactable ? depth * 0.75 : 0
        shine: sink ? 0.05 : 0.3
    }

    Item {
        id: front

        x: slab.face.x
        y: slab.face.y
        width: slab.face.width
        height: slab.face.height
        opacity: root.dull ? 0.7 : 1

        Rectangle {
            x: 8
            y: 7
            width: parent.width - 2 * x
            height: parent.height * 0.42
            radius: slab.radius - 12
            color: Theme.gloss
        }

        Amount {
            id: caption

            anchors.centerIn: parent
            maximumWidth: parent.width - 2 * Theme.gap
            size: Math.min(Theme.fontLarge, root.height * 0.4)
            label.outlineColor: Theme.shaded(slab.tone, 0.72)
            picture.grey: root.dull
        }
    }
}
