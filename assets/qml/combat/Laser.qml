// A beam from a die to a point that sweeps along the lane. Code places all three parts.
import QtQuick

Item {
    Decal {
        objectName: "Line"
        height: 30
        sprite: "beam"
    }

    Decal {
        objectName: "GlowStart"
        width: 70
        sprite: "beam_glow"
    }

    Decal {
        objectName: "Tip"
        width: 110
        sprite: "beam_glow"
    }
}
