// Snow over one side of the field.
import QtQuick
import Pipfort.Engine

Decal {
    height: 126
    sprite: "combat/blizzard"
    resolution: 5
}
