// A pool of lava.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/lava"
    resolution: 1.25
}
