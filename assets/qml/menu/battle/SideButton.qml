// A tile beside the fort: a picture over a caption.
import QtQuick
import "../../controls"
import "../../theme"

TapArea {
    id: root

    property alias icon: picture.sprite
    property alias term: label.term

    width: 220
    height: 236

    Card {
        anchors.fill: parent
        tone: Theme.panel
    }

    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall
        size: 150
    }

    Label {
        id: label

        x: Theme.gapSmall
        y: 170
        width: root.width - 2 * x
        height: 44
        size: Theme.fontTiny + 4
    }
}
