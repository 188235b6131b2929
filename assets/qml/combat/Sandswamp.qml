// A patch of quicksand.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/sandswamp"
    resolution: 1.5
}
