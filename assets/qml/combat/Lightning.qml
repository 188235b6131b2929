// A jump of an electric chain, stretched from mob to mob.
import QtQuick
import Pipfort.Engine

Decal {
    height: 72
    sprite: "combat/bolt_gold"
    resolution: 1.5
}
