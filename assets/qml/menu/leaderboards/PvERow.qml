// A pair of partners on the co-op board.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

BoardRow {
    id: root

    height: 500
    widen: own ? 200 : 100

    Card {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 520
        height: 88
        tone: root.placeTone

        // Code writes the place and the wave as one text, whose two numbers would read as one phrase.
        TextWidget {
            id: caption

            readonly property int gap: text.indexOf(" ")

            objectName: "PlaceText"
            anchors.fill: banner.face
            color: "transparent"

            Well {
                id: place

                x: Theme.gapSmall
                y: 8
                width: 140
                height: parent.height - 2 * y
                radius: Theme.radiusSmall

                Label {
                    anchors.fill: parent
                    size: Theme.fontLarge
                    text: caption.text.slice(0, caption.gap)
                }
            }

            Title {
                x: place.x + place.width
                width: parent.width - x
                height: parent.height
                size: Theme.fontLarge
                text: caption.text.slice(caption.gap + 1)
            }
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
