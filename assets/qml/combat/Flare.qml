// The splash of a blazing solar shot.
import QtQuick

Decal {
    sprite: "flare"
    resolution: 1.5
}
