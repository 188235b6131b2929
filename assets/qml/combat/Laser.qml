// A beam from a die to a point that sweeps along the lane. Code places all three parts.
import QtQuick
import Pipfort.Engine

FlyingItem {
    pooled: true

    Decal {
        objectName: "Line"
        height: 18
        sprite: "combat/beam"
    }

    Decal {
        objectName: "GlowStart"
        width: 52
        sprite: "combat/beam_glow"
    }

    Decal {
        objectName: "Tip"
        width: 76
        sprite: "combat/beam_glow"
    }
}
