// The splash of a fire shot.
import QtQuick

Decal {
    sprite: "explosion"
    resolution: 1.5
}
