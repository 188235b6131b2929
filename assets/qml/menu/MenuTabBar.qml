// The buttons of the five pages, and a plate that slides along with the pager.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

InputBlocker {
    id: root

    // The page in view, with a fraction while the pager moves.
    property real position: 0
    readonly property real tabWidth: width / 5

    width: Ui.canvasWidth
    height: 184

    Rectangle {
        anchors.fill: parent
        color: Theme.well

        Rectangle {
            width: parent.width
            height: Theme.outline
            color: Theme.ink
        }
    }

    Bevel {
        x: root.position * root.tabWidth
        y: -Theme.gapSmall
        width: root.tabWidth
        height: root.height + 2 * Theme.radius
        shine: 0.25
    }

    Row {
        MenuTab {
            objectName: "ShopTab"
            icon: "icons/tab_shop"
            term: "MENU_TAB_SHOP"

            Badge {
                objectName: "ShopNewIcon"
                x: Theme.gapSmall
                height: 44
                visible: false
                term: "DICE_LIST_NEW"
            }
        }

        MenuTab {
            objectName: "DiceTab"
            icon: "icons/tab_dice"
            term: "MENU_TAB_DICE"

            Badge {
                objectName: "NewDiceIcon"
                x: Theme.gapSmall
                height: 44
                visible: false
                term: "DICE_LIST_NEW"
            }

            Badge {
                objectName: "UpgradableDice"
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                y: Theme.gapSmall
                visible: false
                tone: Theme.green
                label.objectName: "UpgradableDiceCount"
            }
        }

        MenuTab {
            objectName: "BattleTab"
            icon: "icons/tab_battle"
            term: "MENU_TAB_BATTLE"
        }

        MenuTab {
            objectName: "LeaderboardTab"
            icon: "icons/tab_leaders"
            term: "MENU_TAB_LEADERS"
        }

        MenuTab {
            objectName: "ChatTab"
            icon: "icons/tab_chat"
            term: "MENU_TAB_CHAT"
        }
    }
}
