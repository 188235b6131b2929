// An offer of the black market.
import QtQuick
import "../../controls"
import "../../theme"

OfferCell {
    id: root

    property string currency
    property bool sold: false

    visible: false
    picture.size: 160
    picture.resolution: 1.4
    tag.activeTone: currency === "ad" ? Theme.blue : Theme.green
    tag.price.label.color: currency === "hardMoney" ? Theme.text : Theme.textGold
    tag.price.anchors.horizontalCenterOffset: free.visible ? -(free.width + Theme.gapSmall) / 2 : 0
    behindPicture: RarityGlow {
        objectName: "RarityFrame"
        anchors.centerIn: parent
        size: 310
    }

    Picture {
        objectName: "LegendaryFrame"
        anchors.centerIn: root.picture
        size: root.picture.width * 1.2
        sprite: "frames/legendary"
    }

    Title {
        id: free

        objectName: "PriceFreeText"
        x: root.tag.x + root.tag.price.x + root.tag.price.width + Theme.gapSmall
        y: root.tag.y + root.tag.price.y + (root.tag.price.height - height) / 2
        visible: false
        size: Theme.fontSmall
        term: "BLACK_MARKET_FREE"
    }

    Badge {
        objectName: "NewIcon"
        x: -Theme.gapSmall / 2
        y: -Theme.gap - 8
        visible: false
        term: "DICE_LIST_NEW"
    }

    Badge {
        anchors.centerIn: root.picture
        height: 68
        visible: root.sold
        rotation: -12
        tone: Theme.gold
        term: "BLACK_MARKET_SOLD"
    }
}
