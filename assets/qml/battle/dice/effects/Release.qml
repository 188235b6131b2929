// The chains of a silence burst.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.textSoft
    sprite: "battle/chains"
    picture.size: 152
    picture.scale: 1 + 0.5 * eased
    picture.opacity: 1 - eased
}
