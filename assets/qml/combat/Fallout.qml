// The blast of a warhead.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/fallout"
    resolution: 3
}
