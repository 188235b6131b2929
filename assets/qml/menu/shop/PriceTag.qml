// The look of a price button, for a cell that is itself the button.
import QtQuick
import "../../controls"
import "../../theme"

Bevel {
    id: root

    property color activeTone: Theme.green
    property alias icon: price.icon
    // Set by the engine.
    property bool greyed: false
    readonly property alias price: price

    height: 84
    radius: Theme.radiusSmall + 6
    tone: greyed ? Theme.grey : activeTone
    depth: 7
    shine: 0.3

    Amount {
        id: price

        anchors.centerIn: root.face
        maximumWidth: root.width - 2 * Theme.gap
        label.objectName: "PriceText"
        label.outlineColor: Theme.shaded(root.tone, 0.72)
        picture.objectName: "PriceIcon"
    }
}
