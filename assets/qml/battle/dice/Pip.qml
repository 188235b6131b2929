// One pip of a die, and so one tower. It is an item of its own because it kicks when it fires, which it does
// as a flier. It is a picture rather than a circle, so that a board's faces and pips draw together.
import QtQuick
import Pipfort.Engine
import "../../engine"

FlyingImage {
    required property int number
    readonly property var die: parent
    // An odd one stands at the foot of the middle column, below the emblem's plate.
    readonly property point cell: die.cells[number] ?? Qt.point(0, 1.19)

    objectName: "Pip" + number
    x: parent.width * (0.5 + 0.315 * cell.x) - width / 2
    y: parent.height * (0.47 + 0.21 * cell.y) - height / 2
    width: 27
    height: 27
    visible: false
    opacity: die.showsPips ? 1 : 0
    source: Ui.art(die.pips === 7 ? "pips/dot_gold" : "pips/dot", width, height)
}
