// The splash of a fire shot.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/explosion"
    resolution: 1.5
}
