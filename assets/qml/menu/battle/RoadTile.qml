// The look of one side's rewards: green while they can be claimed, sunk and ticked once they are.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"
import "../../theme"

Card {
    id: root

    // Pairs of a sprite and its amount.
    property var prizes: []
    property bool vip: false
    property bool claimable: false
    property bool received: false

    tone: claimable ? Theme.green : received ? Theme.night : vip ? Theme.shaded(Theme.purple, 0.45) : Theme.dusk
    shine: claimable ? 0.35 : 0.08

    Row {
        anchors.centerIn: root.face
        opacity: root.received ? 0.45 : 1

        Repeater {
            model: root.prizes

            Column {
                id: prize

                required property var modelData

                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: root.face.width / root.prizes.length
                spacing: -4

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Math.min(prize.width, amount.text ? 80 : 122)
                    sprite: prize.modelData[0]
                }

                Label {
                    id: amount

                    width: prize.width
                    visible: text !== ""
                    size: Theme.fontSmall + 2
                    text: prize.modelData[1]
                    style: Text.Outline
                    styleColor: Theme.ink
                }
            }
        }
    }

    Picture {
        x: root.width - width - 6
        y: 6
        size: 52
        sprite: root.received ? "icons/check" : ""
        tint: Theme.textGood
    }
}
