// Chooses a leaderboard. It appears once its board has arrived.
import QtQuick
import "../../controls"
import "../../theme"

Button {
    property bool selected

    y: Theme.gap
    width: (parent.width - Theme.gap) / 2 - Theme.margin
    height: 116
    visible: false
    tone: selected ? Theme.gold : Theme.card
}
