// The blast of a warhead.
import QtQuick

Decal {
    sprite: "fallout"
    resolution: 3
}
