// A sunken area: the bed of a list, a slot or a value.
import QtQuick
import "../theme"

Rectangle {
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.ink
    border.width: 3
}
