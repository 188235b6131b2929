// A chat line, and what can be done with its sender.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    id: root

    readonly property real halfWidth: (sender.width - Theme.gap) / 2

    titleTerm: "CHAT_POPUP_TITLE"

    Item {
        id: sender

        width: parent.width
        height: avatar.height

        PlayerAvatar {
            id: avatar

            size: 170
        }

        Label {
            id: name

            objectName: "UserText"
            x: avatar.width + Theme.gap
            width: parent.width - x
            height: 84
            size: Theme.fontTitle
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            x: name.x
            y: name.height + 6
            spacing: Theme.gapLarge

            Amount {
                size: Theme.fontLarge
                icon: "medals/1"
                picture.objectName: "LevelMedal"
                label.objectName: "LevelText"
            }

            Amount {
                size: Theme.fontLarge
                icon: "effects/critical"
                label.objectName: "CritText"
            }
        }
    }

    Well {
        width: parent.width
        height: message.height + 2 * message.y

        Label {
            id: message

            objectName: "MessageText"
            x: Theme.radius
            y: Theme.gap
            width: parent.width - 2 * x
            wraps: true
            maximumLineCount: 12
            horizontalAlignment: Text.AlignLeft
        }
    }

    SectionHeader {
        term: "CHAT_POPUP_INVITE"
    }

    Row {
        spacing: Theme.gap

        Button {
            objectName: "InvitePvPButton"
            width: root.halfWidth
            height: coop.height
            tone: Theme.gold
            icon: "icons/swords"
            term: "MENU_BTN_PVP"
            textSize: Theme.fontTitle
        }

        Button {
            id: coop

            objectName: "InvitePvEButton"
            width: root.halfWidth
            height: 180
            icon: locker.visible ? "icons/lock" : "icons/coop"
            term: "MENU_BTN_PVE"
            caption.anchors.verticalCenterOffset: -30

            Amount {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: locker.visible ? -80 : 0
                y: 98
                size: Theme.fontSmall + 4
                icon: "icons/key"
                label.objectName: "PvEKeysText"
            }

            Amount {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: 80
                y: 98
                visible: locker.visible
                size: Theme.fontSmall + 4
                icon: "icons/gem"
                label.objectName: "BuyKeysPriceText"
            }
        }
    }

    Well {
        id: locker

        objectName: "PvELocker"
        width: parent.width
        height: 124
        visible: false

        Label {
            x: Theme.radius
            y: 12
            size: Theme.fontSmall
            color: Theme.textSoft
            term: "CHAT_POPUP_KEYS_IN"
        }

        Amount {
            x: Theme.radius
            y: 56
            icon: "icons/clock"
            text: "--:--:--"
            label.objectName: "KeysTimerText"
        }

        Button {
            objectName: "PvEAdButton"
            x: parent.width - width - 10
            y: 10
            width: root.halfWidth - 10
            height: Theme.touchSize
            visible: false
            tone: Theme.purple
            icon: "icons/ad"
            term: "MENU_PVE_AD_KEYS"
        }
    }

    Row {
        topPadding: Theme.gapSmall
        spacing: Theme.gap

        Button {
            objectName: "ProfileButton"
            width: root.halfWidth
            height: Theme.touchSize
            tone: Theme.card
            icon: "icons/user"
            term: "PROFILE_TITLE"
        }

        Button {
            objectName: "ReportButton"
            width: root.halfWidth
            height: Theme.touchSize
            visible: false
            tone: Theme.card
            icon: "icons/flag"
            term: "CHAT_POPUP_REPORT"
        }

        Button {
            objectName: "BanButton"
            width: root.halfWidth
            height: Theme.touchSize
            visible: false
            tone: Theme.red
            icon: "icons/mute"
            term: "CHAT_POPUP_MUTE"
        }
    }
}
