// A square button that shows one sprite; `round` makes it a disc.
import QtQuick
import "../theme"

Button {
    id: root

    property real size: Theme.touchSize
    property bool round: false

    implicitWidth: size
    implicitHeight: size
    radius: round ? size / 2 : size * 0.28
    picture.size: size * 0.56
}
