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
    // Where its slab is drawn: an item laid over the button's parent, such as one in a scene's still layer, so
    // that the slab costs a frame nothing until it changes. Over the button's own parent when unset.
    property Item underlay: null

    implicitWidth: 380
    implicitHeight: Theme.buttonHeight

    Bevel {
        id: slab

        parent: root.underlay ?? root
        x: root.underlay ? root.x : 0
        y: root.underlay ? root.y : 0
        width: root.width
        height: root.height
        visible: root.visible
        radius: Math.min(Theme.radius, height * 0.3)
        tone: root.dull ? Theme.grey : root.tone
        depth: Math.min(Theme.bevel, height / 10)
        sink: root.pressed && root.interactable ? depth * 0.75 : 0
        shine: sink ? 0.05 : 0.3

        // The gloss on its face.
        Rectangle {
            x: slab.face.x + 8
            y: slab.face.y + 7
            width: slab.face.width - 16
            height: slab.face.height * 0.42
            radius: slab.radius - 12
            color: Theme.gloss
            opacity: front.opacity
        }
    }

    Item {
        id: front

        x: slab.face.x
        y: slab.face.y
        width: slab.face.width
        height: slab.face.height
        opacity: root.dull ? 0.7 : 1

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
