// The end of a co-op match: the wave reached, both partners, and the cards earned.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    dimColor: Qt.alpha(Theme.backdrop, 0.92)

    Stack {
        anchors.centerIn: parent
        width: Theme.popupWidth
        scale: root.pop

        ResultsBanner {
            icon: "icons/coop"
            term: "RESULTS_PVE_TITLE"
        }

        Row {
            spacing: 2 * Theme.gapLarge

            Title {
                objectName: "WaveText"
                height: cards.height
                color: Theme.textGold
            }

            Amount {
                id: cards

                icon: "icons/card"
                size: Theme.fontTitle
                label.objectName: "CardsTitleText"
            }
        }

        ResultsPlayer {
            objectName: "Partner"
            tone: Theme.partnerBoard
        }

        ResultsPlayer {
            objectName: "User"
            tone: Theme.ownBoard
        }

        Card {
            id: reward

            width: parent.width
            height: 170
            tone: Theme.panel

            Row {
                anchors.centerIn: reward.face
                spacing: Theme.gap

                Picture {
                    id: chest

                    size: 140
                    sprite: "chests/closed_6"
                }

                Label {
                    width: 480
                    height: chest.height
                    term: "RESULTS_PVE_CARDS"
                }

                Amount {
                    height: chest.height
                    icon: "icons/card"
                    size: Theme.fontLarge
                    label.objectName: "CardsText"
                    label.color: Theme.textGood
                }
            }
        }

        Button {
            objectName: "OkButton"
            width: 520
            tone: Theme.gold
            term: "RESULTS_CONTINUE"
        }
    }
}
