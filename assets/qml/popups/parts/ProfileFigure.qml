// One figure of a profile, under its caption.
import QtQuick
import "../../controls"
import "../../theme"

Card {
    id: root

    property alias valueName: value.objectName
    property alias icon: picture.sprite
    property alias term: caption.term

    height: 144

    Picture {
        id: picture

        x: 20
        anchors.verticalCenter: root.face.verticalCenter
        size: 88
    }

    Label {
        id: caption

        x: picture.x + picture.width + 16
        y: 16
        width: root.width - x - 20
        height: 42
        size: Theme.fontSmall
        color: Theme.textSoft
        horizontalAlignment: Text.AlignLeft
    }

    Title {
        id: value

        x: caption.x
        y: caption.y + caption.height
        width: caption.width
        size: Theme.fontLarge
        horizontalAlignment: Text.AlignLeft
    }
}
