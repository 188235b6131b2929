// The choice between a quick game and a game with a friend.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    id: root

    property bool isPvp: true

    title.objectName: "TitleText"
    tone: isPvp ? Theme.orange : Theme.teal

    Picture {
        size: 240
        sprite: root.isPvp ? "icons/swords" : "icons/coop"
    }

    Label {
        objectName: "BodyText"
        width: parent.width
        bottomPadding: Theme.gapSmall
        wraps: true
    }

    Button {
        objectName: "FastGameButton"
        width: 640
        height: Theme.buttonHeight + Theme.gap
        tone: Theme.gold
        term: "MENU_BATTLE_QUICK"
    }

    Button {
        objectName: "CustomGameButton"
        width: 640
        icon: "icons/user"
        term: "MENU_BATTLE_CUSTOM"
    }
}
