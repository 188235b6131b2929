// The card of a leaderboard row. The player's own is wider, and the first three places wear their metal.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

Item {
    id: root

    property int place
    property bool own
    readonly property color placeTone: [Theme.gold, Theme.rarityColors[0], Theme.orange][place - 1] ?? Theme.rim
    readonly property color plateTone: own ? Theme.shaded(Theme.blue, 0.55) : Theme.well
    default property alias contents: card.data

    width: Ui.canvasWidth

    Card {
        id: card

        anchors.centerIn: parent
        width: root.own ? 1040 : 940
        height: root.height - Theme.gap
        radius: Theme.radiusLarge
        tone: root.own ? Theme.shaded(Theme.blue, 0.2) : Theme.panel
    }
}
