// A jump of a shock chain, stretched from mob to mob.
import QtQuick
import Pipfort.Engine

Decal {
    height: 72
    sprite: "combat/bolt_blue"
    resolution: 1.5
}
