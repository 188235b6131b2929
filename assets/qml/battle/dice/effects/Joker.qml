// A joker takes on another type.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.pink
    sprite: "dice/joker"
    picture.size: 152
    picture.rotation: 360 * eased
}
