// A die outside the board. It fills its parent.
import QtQuick
import "../../controls"

DieFace {
    property int pips: 0
    property bool showsPips: false
    property bool legendary: false

    anchors.fill: parent
    grade: showsPips ? pips : 0
    rarity: legendary ? 4 : 0
}
