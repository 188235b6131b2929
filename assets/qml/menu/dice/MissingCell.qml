// A die that the player has not found yet.
import QtQuick
import "../../controls"
import "../../theme"

TapArea {
    id: root

    width: 192
    height: 216

    Well {
        anchors.fill: parent
    }

    RarityGlow {
        id: glow

        objectName: "RarityGlow"
        anchors.centerIn: slot
        size: root.width
        opacity: 0.55
    }

    Item {
        id: slot

        objectName: "Slot"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: 132
        height: width
        opacity: 0.8
    }

    Label {
        objectName: "RarityText"
        x: Theme.gapSmall
        y: 164
        width: root.width - 2 * x
        height: 40
        size: Theme.fontTiny
        color: glow.tint
    }
}
