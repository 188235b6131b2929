// A die that has just reached its next level.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    dimColor: Qt.alpha(Theme.ink, 0.95)

    Celebration {
        id: scene

        scale: root.pop
        titleTerm: "DICE_UPGRADED"
        playing: root.shown

        Item {
            id: card

            property int rarity: 1

            objectName: "Card"

            Item {
                objectName: "DiceContainer"

                PrizeFace {
                    id: face

                    anchors.centerIn: parent
                    width: 480
                    scale: 1 + 0.15 * Math.sin(Math.min(1, scene.age * 3) * Math.PI)
                    rarity: card.rarity
                }

                Amount {
                    readonly property real arrival: Math.max(0, Math.min(1, scene.age * 6 - 1.5))

                    x: -width / 2
                    y: 350
                    opacity: arrival
                    scale: 2 - arrival
                    icon: "icons/upgrade"
                    size: Theme.fontHuge
                    label.objectName: "LevelText"
                    label.color: Theme.textGood
                }
            }

            Label {
                objectName: "CardsQuantityText"
                visible: false
            }
        }
    }
}
