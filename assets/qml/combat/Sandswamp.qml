// A patch of quicksand.
import QtQuick

Decal {
    sprite: "sandswamp"
    resolution: 1.5
}
