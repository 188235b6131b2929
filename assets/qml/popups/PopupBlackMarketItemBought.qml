// The cards that were just bought, on a card that turns over.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    // Set by the engine.
    property real clipProgress: 0

    function span(from: real, to: real): real {
        return Math.max(0, Math.min(1, (clipProgress - from) / (to - from)));
    }

    dimColor: Qt.alpha(Theme.ink, 0.95)

    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        scale: root.pop

        Sparks {
            life: root.span(0.35, 1)
            reach: 700
            tint: card.rarityColor
        }

        PrizeCard {
            id: card

            turn: 1 - root.span(0.2, 0.5)
            details: root.span(0.45, 0.65)
        }

        Ribbon {
            x: -width / 2
            y: -660
            term: "BLACK_MARKET_BOUGHT"
        }

        Button {
            objectName: "TakeButton"
            x: -width / 2
            y: 580
            width: 480
            tone: Theme.gold
            term: "REWARD_TAKE"
            closesPopup: true
        }
    }
}
