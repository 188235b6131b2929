// A mine going off.
import QtQuick

Decal {
    sprite: "detonation"
    resolution: 2
}
