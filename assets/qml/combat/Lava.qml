// A pool of lava. Its picture is cropped to the pool, which fills 0.92 of the ground that burns. Pools lie in
// heaps where a die fires at one stretch of road.
import QtQuick
import Pipfort.Engine

Decal {
    width: 0.92 * 180
    sprite: "combat/lava"
    resolution: 1.25
    heaped: true
}
