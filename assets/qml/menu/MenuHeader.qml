// The strip above every page, with the player's coins and gems.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

InputBlocker {
    width: Ui.canvasWidth
    height: 132

    Rectangle {
        anchors.fill: parent
        color: Theme.night

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.outline
            color: Theme.ink
        }
    }

    Picture {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 232
        height: width / 2
        sprite: "brand/logo"
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        CurrencyCounter {
            objectName: "SoftMoneyButton"
            width: 370
            height: 96
            canAdd: true
            icon: "icons/coin"
            picture.objectName: "SoftMoneyIcon"
            label.objectName: "SoftMoneyText"
        }

        CurrencyCounter {
            objectName: "HardMoneyButton"
            width: 330
            height: 96
            canAdd: true
            icon: "icons/gem"
            picture.objectName: "HardMoneyIcon"
            label.objectName: "HardMoneyText"
        }
    }

    Badge {
        objectName: "DevMode"
        x: Theme.margin
        anchors.verticalCenter: parent.bottom
        height: 40
        visible: false
        term: "MENU_DEV_MODE"
    }
}
