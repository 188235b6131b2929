// The active deck over the collection. In switch mode the waiting die takes the collection's place.
import QtQuick
import ".."
import "../../controls"
import "../../theme"

MenuPage {
    id: root

    ScrollArea {
        objectName: "DiceScroll"
        anchors.fill: parent

        Column {
            x: Theme.margin
            width: root.width - 2 * x
            topPadding: Theme.gap
            bottomPadding: Theme.gapLarge
            spacing: Theme.gap

            DeckPanel {
                width: parent.width
                inviting: switchField.visible
            }

            SwitchField {
                id: switchField

                objectName: "SwitchField"
                width: parent.width
                visible: false
            }

            Column {
                objectName: "Lists"
                width: parent.width
                spacing: Theme.gap

                SectionHeader {
                    term: "DICE_LIST_OWNED"
                }

                // Raised, because the panel of a cell hangs over what follows.
                Grid {
                    objectName: "OwnedCells"
                    z: 1
                    columns: 4
                    spacing: Theme.gap
                }

                SectionHeader {
                    opacity: missing.height > 0 ? 1 : 0
                    term: "DICE_LIST_MISSING"
                }

                Grid {
                    id: missing

                    objectName: "MissingCells"
                    columns: 5
                    spacing: Theme.gapSmall
                }

                // Room for the panels of the last row once no die is missing.
                Item {
                    width: 1
                    height: 100
                }
            }
        }
    }
}
