// One of the orbs that circle an elemental die. Its glow is cut off where it has faded out.
import QtQuick
import Pipfort.Engine

Decal {
    width: 61
    sprite: "combat/orb"
}
