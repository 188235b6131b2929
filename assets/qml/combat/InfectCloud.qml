// The cloud that an infected mob leaves behind.
import QtQuick
import Pipfort.Engine

Decal {
    sprite: "combat/cloud"
    resolution: 1.5
}
