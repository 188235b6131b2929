// The heading of a hand, with the toggles of the three decks.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

ToggleGroupWidget {
    objectName: "DeckToggles"
    x: Theme.margin
    y: Theme.gap - 4
    width: parent.width - 2 * x
    height: 88

    Title {
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.fontLarge
        term: "MENU_DECK"
    }

    Row {
        anchors.right: parent.right
        spacing: Theme.gapSmall

        Repeater {
            model: 3

            Tab {
                required property int index

                objectName: "DeckToggle" + index
                width: 120
                height: 88
                tone: Theme.blue
                text: index + 1
            }
        }
    }
}
