// A palisade across the lane.
import QtQuick

Decal {
    width: 52
    height: 130
    sprite: "barrier"
}
