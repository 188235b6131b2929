// The fort, standing on the hand's panel, between the daily bonus and the co-op chest.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: root

    readonly property real sideY: Math.min(Theme.gapLarge, (height - chest.height) / 2)

    Shine {
        anchors.centerIn: fort
        size: fort.width * 1.3
        opacity: 0.3
    }

    Picture {
        id: fort

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -height * 0.04
        width: height * 4 / 3
        height: Math.min(root.height, 700)
        sprite: "decor/fort"
    }

    SideButton {
        objectName: "DailyBonusButton"
        x: Theme.margin
        y: root.sideY
        icon: "icons/gift"
        term: "MENU_DAILY_BONUS"

        Badge {
            objectName: "DailyBonusNotifyIcon"
            x: parent.width - width * 0.8
            y: -height * 0.2
            visible: false
            height: 60
            text: "!"
        }
    }

    SideButton {
        id: chest

        objectName: "PvEChestButton"
        x: root.width - width - Theme.margin
        y: root.sideY
        icon: "chests/closed_6"
        term: "MENU_PVE_CHEST"

        ProgressBar {
            objectName: "PvEChestSlider"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 126
            width: parent.width - 2 * Theme.gap
            height: 42
            tone: Theme.teal
            fullTone: Theme.green
            label.objectName: "PvEChestProgressText"
        }

        Badge {
            objectName: "PvEChestAvailable"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height * 0.4
            visible: false
            tone: Theme.gold
            term: "MENU_PVE_CHEST_OPEN"
        }
    }
}
