// The large card of a prize, around this item's origin. It shows its back until `turn` passes a quarter turn,
// and its count and progress come in with `details`.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: root

    property int rarity: 1
    // Half turns that are still to go until the face shows.
    property real turn: 0
    property real details: 1
    property color backTone: Theme.card
    readonly property color rarityColor: face.rarityColor
    readonly property bool faceUp: turn < 0.5

    objectName: "PrizeCard"

    Item {
        objectName: "DiceContainer"

        RarityGlow {
            objectName: "RarityGlow"
            anchors.centerIn: parent
            size: 500
            scale: 2.4
            opacity: root.details
        }

        Item {
            transform: Scale {
                xScale: Math.max(0.02, Math.abs(Math.cos(root.turn * Math.PI)))
            }

            PrizeFace {
                id: face

                anchors.centerIn: parent
                width: 480
                rarity: root.rarity
                opacity: root.faceUp ? 1 : 0
            }

            Bevel {
                anchors.fill: face
                radius: face.radius
                tone: root.backTone
                shine: 0.3
                visible: !root.faceUp

                Well {
                    anchors.fill: parent.face
                    anchors.margins: Theme.gap
                    color: Theme.night

                    Shine {
                        anchors.centerIn: parent
                        size: 410
                        tint: Theme.lit(root.backTone, 0.2)
                    }

                    Title {
                        anchors.centerIn: parent
                        size: 260
                        color: Theme.textGold
                        text: "?"
                    }
                }
            }
        }

        Title {
            objectName: "RarityText"
            x: -width / 2
            y: -430
            width: Theme.popupWidth
            opacity: root.details
            scale: 2 - root.details
            size: Theme.fontTitle + 10
            color: Theme.lit(root.rarityColor, 0.3)
        }

        CardsBar {
            x: -width / 2
            y: 450 - 40 * root.details
            width: 480
            height: 72
            opacity: root.details
        }
    }

    Title {
        objectName: "CardsQuantityText"
        x: -width / 2
        y: 305
        width: 480
        opacity: root.details
        scale: 3 - 2 * root.details
        size: Theme.fontHuge
    }
}
