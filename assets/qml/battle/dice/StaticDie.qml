// A die outside the board. It fills its parent.
import QtQuick
import "../../controls"

DieFace {
    property int pips: 0
    property bool showsPips: false
    property bool legendary: false

    // Not anchored, so that it can be dragged.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    grade: showsPips ? pips : 0
    rarity: legendary ? 4 : 0
}
