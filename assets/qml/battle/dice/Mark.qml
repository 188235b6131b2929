// One picture over a die, which has no source until it shows, and can turn.
import QtQuick
import "../../engine"

Image {
    id: root

    property string sprite
    property color tint: "white"
    property real size: 48
    // Where its middle is, from the die's middle (0) to its edge (1).
    property point at
    // Seconds for one turn; 0 stands still.
    property real period: 0

    x: (parent.width * (1 + at.x) - width) / 2
    y: (parent.height * (1 + at.y) - height) / 2
    width: size
    height: size
    source: visible ? Ui.bridge.art(sprite, size * Ui.pixelRatio, size * Ui.pixelRatio, tint, false) : ""
    onPeriodChanged: if (turn.running) turn.restart()

    NumberAnimation on rotation {
        id: turn

        from: 0
        to: 360
        duration: root.period * 1000
        loops: Animation.Infinite
        running: root.visible && root.period > 0
    }
}
