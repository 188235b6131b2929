// One of the orbs that circle an elemental die.
import QtQuick

Decal {
    width: 76
    sprite: "orb"
}
