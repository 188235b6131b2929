// A boss takes pips off the die.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.purple
    sprite: "icons/arrow_down"
    picture.tint: Theme.textBad
    picture.anchors.verticalCenterOffset: 80 * eased - 40
}
