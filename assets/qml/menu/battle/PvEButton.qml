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
        titleTerm: "MENU_BTN_PVE"

        Amount {
            x: button.wordsX + (button.wordsWidth - width) / 2
            y: 122
            opacity: locker.visible ? 0 : 1
            icon: "icons/key"
            label.objectName: "PvEKeysText"
        }

        Well {
            id: locker

            objectName: "PvELocker"
            x: Theme.gap
            y: 128
            width: parent.width - 2 * x
            height: 64
            visible: false

            Amount {
                x: Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.fontSmall + 2
                icon: "icons/key"
                label.objectName: "KeysTimerText"
            }

            Amount {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.fontSmall + 2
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
