// One die of the collection. The window keeps its height from die to die, so that the arrows stay under the finger.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupFrame {
    id: root

    property int rarity: 1

    titleTerm: "DICE_INFO_TITLE"
    overlay: [
        Item {
            objectName: "DiceContainer"
            width: 280
            height: 330

            RarityGlow {
                objectName: "RarityGlow"
                anchors.centerIn: die
                size: 400
            }

            Item {
                id: die

                objectName: "Slot"
                x: 25
                width: 230
                height: 230
            }

            Item {
                objectName: "OwnedPanel"
                anchors.fill: parent

                LevelPill {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 204
                    height: 60
                }

                CardsBar {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 56
                }
            }
        },
        IconButton {
            objectName: "PreviousButton"
            x: -width / 2 + Theme.gapSmall
            y: 330
            round: true
            icon: "icons/arrow_left"
        },
        IconButton {
            objectName: "NextButton"
            x: parent.width - width / 2 - Theme.gapSmall
            y: 330
            round: true
            icon: "icons/arrow_right"
        }
    ]

    Item {
        width: parent.width
        height: 400

        DiceHeading {
            id: heading

            x: 340
            width: parent.width - x - Theme.gap
            height: 124
            rarityColor: Theme.lit(Theme.rarityColors[root.rarity - 1], 0.35)
        }

        Label {
            objectName: "DescText"
            x: heading.x
            y: heading.height + Theme.gapSmall
            width: heading.width
            height: parent.height - y
            wraps: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }
    }

    // A die with fewer effects leaves the room above its stats, by the description, so the window keeps its height.
    Item {
        width: parent.width
        height: sheet.fullHeight

        DiceStatSheet {
            id: sheet

            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    Button {
        objectName: "PreviewButton"
        width: parent.width
        height: Theme.touchSize
        tone: Theme.card
        icon: "icons/mana"
        textSize: Theme.fontSmall + 2
        term: "DICE_INFO_PREVIEW"
    }

    Item {
        width: parent.width
        height: 340

        Well {
            objectName: "LevelUpCrit"
            width: parent.width
            height: 112
            visible: false

            Amount {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                maximumWidth: parent.width - 200
                icon: "effects/critical"
                term: "DICE_INFO_LEVEL_UP_CRIT"
            }

            Badge {
                x: parent.width - width - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                height: 64
                tone: Theme.green
                label.objectName: "LevelUpCritText"
            }
        }

        Label {
            width: parent.width
            height: 112
            visible: use.visible && !upgrade.visible
            size: Theme.fontSmall + 2
            color: Theme.textSoft
            term: "DICE_INFO_NEEDS_CARDS"
            wraps: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gapSmall
            spacing: Theme.gap

            PriceButton {
                id: upgrade

                objectName: "UpgradeButton"
                width: 406
                actionTerm: "DICE_LIST_UPGRADE"
                label.objectName: "UpgradeCostText"
            }

            Button {
                id: use

                objectName: "UseButton"
                width: upgrade.width
                height: upgrade.height
                term: "DICE_LIST_USE"
                closesPopup: true
            }
        }

        Stack {
            objectName: "NotAvailableText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            Picture {
                size: 140
                sprite: "icons/lock"
            }

            Label {
                width: parent.width
                color: Theme.textSoft
                term: "DICE_INFO_NOT_AVAILABLE"
                wraps: true
            }
        }
    }
}
