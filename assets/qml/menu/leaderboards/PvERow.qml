// A pair of partners on the co-op board.
import QtQuick
import "../../controls"
import "../../theme"

BoardRow {
    id: root

    height: 500

    Card {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 520
        height: 88
        tone: root.placeTone

        Title {
            objectName: "PlaceText"
            anchors.centerIn: banner.face
            width: banner.width - 2 * Theme.gap
            size: Theme.fontLarge
            font.wordSpacing: Theme.gapSmall
        }
    }

    Partner {
        id: first

        objectName: "User1"
        y: banner.y + banner.height + 10
        tone: root.plateTone
    }

    Partner {
        objectName: "User2"
        y: first.y + first.height + 10
    }
}
