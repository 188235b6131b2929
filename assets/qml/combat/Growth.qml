// Leaves wrap a die that is about to grow.
import QtQuick
import Pipfort.Engine

Decal {
    property real clipProgress: 0

    sprite: "combat/growth"
    scale: 0.4 + 0.7 * clipProgress
    rotation: 120 * clipProgress
    opacity: Math.min(1, 4 * clipProgress)
}
