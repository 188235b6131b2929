// A jump of a shock chain, stretched from mob to mob.
import QtQuick

Decal {
    height: 72
    sprite: "bolt_blue"
    resolution: 1.5
}
