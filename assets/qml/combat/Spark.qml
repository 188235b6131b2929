// Where a shot has hit.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/spark"
    resolution: 0.5
}
