// A boss changes the die's type.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.green
    sprite: "icons/refresh"
    picture.tint: Theme.textGood
    picture.rotation: 360 * eased
}
