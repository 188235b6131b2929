// The card of a leaderboard row. The player's own is wider, and the first three places wear their metal.
// Co-op rows, which hold two players, are wider than duel rows.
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
    // Beyond the plain width that both boards share.
    property int widen: own ? 100 : 0
    default property alias contents: card.data

    width: Ui.canvasWidth

    Card {
        id: card

        anchors.centerIn: parent
        objectName: "Card"
        width: 860 + root.widen
        height: root.height - Theme.gap
        radius: Theme.radiusLarge
        tone: root.own ? Theme.shaded(Theme.blue, 0.2) : Theme.panel
    }
}
