// The die was called up by a merge.
import QtQuick
import "../../../theme"

Burst {
    tone: Theme.purple
    sprite: "battle/swirl"
    picture.size: 190
    picture.tint: tone
    picture.rotation: 360 * eased
}
