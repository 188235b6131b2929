// A beam from a die to a point that sweeps along the lane. Code places all three parts.
import QtQuick
import Pipfort.Engine

FlyingItem {
    pooled: true

    Decal {
        objectName: "Line"
        height: 30
        sprite: "combat/beam"
    }

    Decal {
        objectName: "GlowStart"
        width: 70
        sprite: "combat/beam_glow"
    }

    Decal {
        objectName: "Tip"
        width: 110
        sprite: "combat/beam_glow"
    }
}
