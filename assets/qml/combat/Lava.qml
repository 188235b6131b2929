// A pool of lava.
import QtQuick

Decal {
    sprite: "lava"
    resolution: 1.25
}
