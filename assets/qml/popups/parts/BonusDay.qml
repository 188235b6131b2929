// One day of the daily bonus: the view of a BonusItem.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

Card {
    id: root

    component Money: Stack {
        property alias sprite: picture.sprite
        property alias labelName: label.objectName

        y: 56
        width: parent.width
        spacing: -Theme.gapLarge
        visible: false

        Picture {
            id: picture

            size: 170
        }

        Title {
            id: label

            size: Theme.fontLarge
        }
    }

    height: 350
    tone: active.visible ? Theme.shaded(Theme.orange, 0.1) : completed.visible ? Theme.dusk : Theme.card

    Shine {
        anchors.centerIn: chest
        size: 260
        visible: active.visible
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        spacing: Theme.gapSmall

        Label {
            term: "DAILY_BONUS_DAY"
        }

        Label {
            objectName: "DayText"
        }
    }

    Money {
        objectName: "SoftMoney"
        opacity: completed.visible ? Theme.disabledOpacity : 1
        sprite: "shop/coins_1"
        labelName: "SoftMoneyText"
    }

    Money {
        objectName: "HardMoney"
        opacity: completed.visible ? Theme.disabledOpacity : 1
        sprite: "shop/gems_1"
        labelName: "HardMoneyText"
    }

    Picture {
        id: chest

        objectName: "Chest"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        size: 200
        visible: false

        ButtonWidget {
            objectName: "ChestButton"
            anchors.fill: parent
        }
    }

    Picture {
        objectName: "Locked"
        anchors.centerIn: active
        size: 64
        visible: false
        sprite: "icons/lock"
    }

    Picture {
        id: completed

        objectName: "Completed"
        anchors.centerIn: active
        size: 72
        visible: false
        sprite: "icons/check"
        tint: Theme.textGood
    }

    Item {
        id: active

        objectName: "Active"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 20
        width: 232
        height: 84
        visible: false

        Button {
            objectName: "TakeButton"
            anchors.fill: parent
            tone: Theme.green
            term: "REWARD_TAKE"
        }
    }
}
