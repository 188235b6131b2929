// The full view for a DiceContainer: the die on a card that glows in its rarity, its level, cards and new mark.
import QtQuick
import "../theme"

Card {
    id: root

    property bool showsCards: true

    implicitWidth: 232
    implicitHeight: width * (showsCards ? 1.3 : 1.06)
    // Takes after the rarity, which code gives to the glow.
    tone: Theme.shaded(glow.tint, 0.38)

    RarityGlow {
        id: glow

        objectName: "RarityGlow"
        anchors.centerIn: die
        size: root.width * 1.02
    }

    DieSlot {
        id: die

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.width * 0.12
        size: root.width * 0.68
    }

    CardsBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.width * 0.98
        width: root.width * 0.86
        height: root.width * 0.2
        visible: root.showsCards
    }

    Badge {
        objectName: "NewIcon"
        x: -Theme.gapSmall / 2
        y: -Theme.gapSmall
        visible: false
        term: "DICE_LIST_NEW"
    }
}
