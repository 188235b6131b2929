// The die is about to gain a pip.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.textGold
    sprite: "icons/star"
    picture.scale: 0.4 + eased
}
