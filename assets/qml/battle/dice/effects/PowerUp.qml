// The die's type has gained a level.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.textGood
    sprite: "icons/upgrade"
    picture.anchors.verticalCenterOffset: 30 - 90 * eased
}
