// The PvP button with its boost.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    MatchButton {
        id: button

        objectName: "PvPButton"
        width: parent.width
        height: parent.height
        tone: Theme.gold
        emblem: "icons/swords"
        titleTerm: "MENU_BTN_PVP"

        Label {
            x: button.wordsX
            y: 124
            width: button.wordsWidth
            height: 52
            color: Theme.shaded(button.tone, 0.8)
            term: "MENU_BTN_PVP_HINT"
        }
    }

    AdButton {
        objectName: "PvPAdButton"
        term: "MENU_PVP_BOOST"
    }

    Badge {
        objectName: "PvPBoostEffect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2
        height: 56
        visible: false
        tone: Theme.purple
        term: "MENU_PVP_BOOSTED"
    }
}
