// A pass, with what it gives. The whole cell is the button.
import QtQuick
import "../../controls"
import "../../theme"

TapArea {
    id: root

    property color tone
    property alias sprite: picture.sprite
    property alias nameTerm: name.term
    property alias descriptionTerm: description.term
    // Set by the engine once the pass is bought.
    property bool greyed: false

    width: 1008
    height: 290

    Card {
        anchors.fill: parent
        tone: root.greyed ? Theme.dusk : root.tone
    }

    Shine {
        anchors.centerIn: picture
        size: 270
    }

    Picture {
        id: picture

        x: Theme.margin
        y: Theme.gap
        size: 230
    }

    Title {
        id: name

        x: 300
        y: Theme.gap
        width: parent.width - x - Theme.margin
        size: Theme.fontLarge
        color: Theme.textGold
        horizontalAlignment: Text.AlignLeft
    }

    Label {
        id: description

        x: name.x
        y: 96
        width: tag.x - x - Theme.gap
        height: 160
        size: Theme.fontSmall
        wraps: true
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
    }

    PriceTag {
        id: tag

        x: parent.width - width - Theme.gap
        y: parent.height - height - Theme.margin
        width: 250
        opacity: root.greyed ? 0 : 1
    }

    Badge {
        anchors.centerIn: tag
        height: 68
        visible: root.greyed
        tone: Theme.gold
        term: "SHOP_PASS_ACTIVE"
    }
}
