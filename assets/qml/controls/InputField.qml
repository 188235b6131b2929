// A line of paper to type on; its edge lights up while it has the keyboard.
import QtQuick
import "../engine"
import "../theme"

InputWidget {
    id: root

    implicitWidth: 600
    implicitHeight: Theme.touchSize
    padding: Theme.radius
    input.color: Theme.textOnPaper
    input.font.family: Theme.fontFamily
    input.font.weight: Font.Bold
    input.font.pixelSize: Theme.fontBody

    Well {
        anchors.fill: parent
        z: -1
        color: Theme.paper
        border.color: root.typing ? Theme.gold : Theme.ink
        border.width: Theme.outline
    }
}
