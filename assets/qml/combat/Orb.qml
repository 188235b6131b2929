// One of the orbs that circle an elemental die.
import QtQuick
import Pipfort.Engine

Decal {
    width: 76
    sprite: "combat/orb"
}
