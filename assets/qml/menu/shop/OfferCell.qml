// One thing for sale: its name, its picture, how much of it, and a price tag. The whole cell is the button.
import QtQuick
import "../../controls"
import "../../theme"

TapArea {
    id: root

    property color tone: Theme.card
    property alias nameTerm: name.term
    property alias sprite: picture.sprite
    property alias amount: amount.text
    // Set by the engine.
    property bool greyed: false
    readonly property alias picture: picture
    readonly property alias tag: tag
    property alias behindPicture: stage.data

    width: 320
    height: 420

    Card {
        anchors.fill: parent
        tone: root.greyed ? Theme.dusk : root.tone
    }

    Item {
        id: stage

        anchors.centerIn: picture
    }

    Picture {
        id: picture

        objectName: "ItemImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (amount.text ? 168 : 190) - height / 2
        size: 210
    }

    Label {
        id: name

        objectName: "NameText"
        x: Theme.gap
        y: Theme.gapSmall
        width: parent.width - 2 * x
        height: 56
        size: Theme.fontSmall
    }

    Title {
        id: amount

        objectName: "AmountText"
        x: Theme.gap
        y: 252
        width: parent.width - 2 * x
        size: Theme.fontLarge
    }

    PriceTag {
        id: tag

        x: 18
        y: parent.height - height - 26
        width: parent.width - 2 * x
    }
}
