// The time to the black market's next list, and the button that brings it early.
import QtQuick
import "../../controls"
import "../../theme"

Well {
    height: 150

    Picture {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        sprite: "icons/clock"
    }

    Label {
        objectName: "RefreshTimeText"
        x: 140
        width: button.x - x - Theme.gap
        height: parent.height
        size: Theme.fontSmall + 4
        color: Theme.textSoft
        horizontalAlignment: Text.AlignLeft
    }

    PriceButton {
        id: button

        objectName: "RefreshButton"
        x: parent.width - width - Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 360
        height: 128
        visible: false
        tone: Theme.blue
        textSize: Theme.fontSmall + 4
        actionTerm: "BLACK_MARKET_REFRESH"
        picture.objectName: "RefreshIcon"
        label.objectName: "RefreshPriceText"
        caption.anchors.horizontalCenterOffset: free.visible ? -(free.width + Theme.gapSmall) / 2 : 0

        Title {
            id: free

            objectName: "RefreshAdText"
            x: button.caption.x + button.caption.width + Theme.gapSmall
            anchors.verticalCenter: button.caption.verticalCenter
            visible: false
            size: button.textSize
            term: "BLACK_MARKET_FREE"
            outlineColor: button.label.outlineColor
        }
    }
}
