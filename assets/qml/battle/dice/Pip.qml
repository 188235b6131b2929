// One pip of a die, and so one tower. It is an item of its own because it kicks when it fires.
import QtQuick
import "../../theme"

Rectangle {
    required property int number
    readonly property var die: parent
    readonly property point cell: die.cells[number] ?? Qt.point(0, 0)

    objectName: "Pip" + number
    x: parent.width * (0.5 + 0.21 * cell.x) - width / 2
    y: parent.height * (0.47 + 0.21 * cell.y) - height / 2
    width: 30
    height: 30
    radius: 15
    visible: false
    opacity: die.showsPips ? 1 : 0
    color: die.pips === 7 ? Theme.textGold : Theme.text
    border.color: Theme.ink
    border.width: 4
}
