// What a chest may hold, with the button that takes it.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    component Content: Well {
        id: content

        property alias icon: picture.sprite
        property alias iconTint: picture.tint
        property alias term: name.term
        property alias termColor: name.color
        // The odd one out at the end takes the whole row, and leaves no hole beside it.
        readonly property bool spansRow: {
            const cells = parent ? parent.children : [];
            let shown = 0;
            let last = null;
            for (let i = 0; i < cells.length; ++i) {
                if (cells[i].visible && cells[i].objectName) {
                    ++shown;
                    last = cells[i];
                }
            }
            return shown % 2 === 1 && last === content;
        }

        width: spansRow ? parent.width : Math.floor((parent.width - Theme.gapSmall) / 2)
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

    Flow {
        width: parent.width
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
