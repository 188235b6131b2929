// Where a shot has hit.
import QtQuick

Decal {
    sprite: "spark"
    resolution: 0.5
}
