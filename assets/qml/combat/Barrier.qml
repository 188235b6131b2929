// A palisade across the lane.
import QtQuick
import Pipfort.Engine

Decal {
    width: 52
    height: 130
    sprite: "combat/barrier"
}
