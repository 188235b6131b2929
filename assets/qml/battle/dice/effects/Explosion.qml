// A meteor has struck.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.orange
    sprite: "battle/blast"
    picture.size: 240
    picture.scale: 0.4 + 0.6 * eased
}
