// What a chest may hold, with the button that takes it.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    component Content: Well {
        property alias icon: picture.sprite
        property alias iconTint: picture.tint
        property alias term: name.term
        property alias termColor: name.color

        width: (parent.width - Theme.gapSmall) / 2
        height: 132
        visible: false

        Picture {
            id: picture

            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            id: name

            x: 136
            y: 14
            width: parent.width - x - Theme.gapSmall
            size: Theme.fontSmall
            color: Theme.textSoft
            horizontalAlignment: Text.AlignLeft
        }

        Label {
            objectName: "Amount"
            x: name.x
            y: 56
            width: name.width
            size: Theme.fontLarge
            horizontalAlignment: Text.AlignLeft
        }
    }

    title.objectName: "ChestName"

    Item {
        width: parent.width
        height: 400

        Shine {
            anchors.centerIn: parent
            size: 500
            tint: Theme.textGold
        }

        Picture {
            objectName: "ChestIcon"
            anchors.centerIn: parent
            size: 400
        }
    }

    SectionHeader {
        term: "CHEST_CONTENTS"
    }

    Grid {
        width: parent.width
        columns: 2
        spacing: Theme.gapSmall
        bottomPadding: Theme.gapSmall

        Content {
            objectName: "SoftMoney"
            icon: "icons/coin"
            term: "SHOP_TITLE_COINS"
        }

        Content {
            objectName: "HardMoney"
            icon: "icons/gem"
            term: "SHOP_TITLE_GEMS"
        }

        Repeater {
            model: 4

            Content {
                required property int index

                objectName: "Rarity" + (index + 1)
                icon: "icons/card"
                iconTint: Theme.rarityColors[index]
                term: "CHEST_CARDS_" + (index + 1)
                termColor: Theme.rarityColors[index]
            }
        }
    }

    PriceButton {
        objectName: "PriceButton"
        width: 480
        icon: "icons/gem"
        picture.objectName: "CurrencyIcon"
        label.objectName: "PriceText"
        closesPopup: true
    }

    Button {
        objectName: "OkButton"
        width: 480
        tone: Theme.green
        term: "CHEST_OK"
        closesPopup: true
    }
}
