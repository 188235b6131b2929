// The splash of a blazing solar shot.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/flare"
    resolution: 1.5
}
