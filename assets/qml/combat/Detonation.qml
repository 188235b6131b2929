// A mine going off.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/detonation"
    resolution: 2
}
