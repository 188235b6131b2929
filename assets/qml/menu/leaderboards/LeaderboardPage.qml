// The PvP and co-op leaderboards.
import QtQuick
import ".."
import "../../controls"
import "../../theme"

MenuPage {
    id: root

    property bool isPvP: true
    // The player's own score on each board; empty without one.
    property string ownRating
    property string ownWave

    BoardTab {
        id: duels

        objectName: "PvPTab"
        x: Theme.margin
        selected: root.isPvP
        icon: "icons/swords"
        term: "MENU_BTN_PVP"
    }

    BoardTab {
        objectName: "PvETab"
        x: root.width - width - Theme.margin
        selected: !root.isPvP
        icon: "icons/coop"
        term: "MENU_BTN_PVE"
    }

    Item {
        id: board

        y: duels.y + duels.height + Theme.gapSmall
        width: parent.width
        height: footer.y - Theme.gapSmall - y

        ScrollArea {
            objectName: "PvPList"
            anchors.fill: parent
        }

        ScrollArea {
            objectName: "PvEList"
            anchors.fill: parent
            visible: false
        }

        EmptyNote {
            anchors.centerIn: parent
            icon: root.isPvP ? "icons/trophy" : "icons/coop"
            titleTerm: "LEADERBOARDS_EMPTY"
            hintTerm: root.isPvP ? "LEADERBOARDS_EMPTY_PVP" : "LEADERBOARDS_EMPTY_PVE"
        }
    }

    Well {
        id: footer

        readonly property string score: root.isPvP ? root.ownRating : root.ownWave

        x: Theme.margin
        y: root.height - height - Theme.gapLarge
        width: root.width - 2 * x
        height: 124

        Label {
            id: caption

            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textSoft
            term: !footer.score ? "LEADERBOARDS_UNRANKED" : root.isPvP ? "LEADERBOARDS_OWN_RATING" : "LEADERBOARDS_OWN_WAVE"
        }

        Amount {
            x: caption.x + caption.width + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.fontLarge
            icon: !footer.score ? "" : root.isPvP ? "icons/trophy" : "icons/skull"
            text: footer.score
            label.objectName: "OwnScoreText"
        }

        Button {
            objectName: "JumpButton"
            x: parent.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            width: 310
            height: Theme.touchSize
            visible: false
            label.objectName: "JumpText"
            caption.anchors.horizontalCenterOffset: 28

            Repeater {
                model: [["ArrowUp", "icons/arrow_up"], ["ArrowDown", "icons/arrow_down"]]

                Picture {
                    required property var modelData

                    objectName: modelData[0]
                    x: Theme.gap
                    y: 16
                    size: 52
                    sprite: modelData[1]
                }
            }
        }
    }
}
