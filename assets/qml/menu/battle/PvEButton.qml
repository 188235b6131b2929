// The co-op button with its keys. Without a key it shows the wait for the next one, and their price.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    MatchButton {
        id: button

        objectName: "PvEButton"
        width: parent.width
        height: parent.height
        tone: Theme.blue
        emblem: locker.visible ? "icons/lock" : "icons/coop"
        compact: locker.visible
        titleTerm: "MENU_BTN_PVE"

        Amount {
            x: locker.visible ? locker.x + Theme.gapSmall : button.wordsX + (button.wordsWidth - width) / 2
            z: 1
            anchors.verticalCenter: locker.verticalCenter
            size: locker.visible ? Theme.fontSmall : Theme.fontBody
            icon: "icons/key"
            label.objectName: "PvEKeysText"
        }

        Well {
            id: locker

            objectName: "PvELocker"
            x: Theme.gap
            y: 124
            width: parent.width - 2 * x
            height: 64
            visible: false

            Label {
                objectName: "KeysTimerText"
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: Theme.gapSmall
                size: Theme.fontSmall
                color: Theme.textGold
            }

            Amount {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapSmall + 4
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.fontSmall
                icon: "icons/gem"
                label.objectName: "BuyKeysPriceText"
            }
        }
    }

    AdButton {
        objectName: "PvEAdButton"
        term: "MENU_PVE_AD_KEYS"
    }
}
