// The main menu: five pages side by side, between the header and the tab bar.
import QtQuick
import "../controls"
import "../engine"
import "../menu"
import "../menu/battle"
import "../menu/chat"
import "../menu/dice"
import "../menu/leaderboards"
import "../menu/shop"

Item {
    width: Ui.canvasWidth
    height: Ui.canvasHeight

    PageBackground {}

    ScrollWidget {
        id: pager

        objectName: "Pager"
        y: header.height
        width: parent.width
        height: tabBar.y - y
        horizontal: true
        vertical: false
        clip: false

        ShopPage {
            objectName: "ShopPage"
            height: pager.height
        }

        DicePage {
            objectName: "DicePage"
            height: pager.height
        }

        BattlePage {
            id: battlePage

            objectName: "BattlePage"
            height: pager.height
        }

        LeaderboardPage {
            objectName: "LeaderboardPage"
            height: pager.height
        }

        ChatPage {
            objectName: "ChatPage"
            height: pager.height
        }
    }

    MenuHeader {
        id: header

        objectName: "Header"
    }

    MenuTabBar {
        id: tabBar

        anchors.bottom: parent.bottom
        position: pager.contentX / pager.width
    }

    MenuParticles {}

    TutorialOverlay {
        target: Qt.rect(battlePage.pvpButtonArea.x, pager.y + battlePage.pvpButtonArea.y, battlePage.pvpButtonArea.width,
                        battlePage.pvpButtonArea.height)
    }
}
