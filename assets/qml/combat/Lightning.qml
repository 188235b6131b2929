// A jump of an electric chain, stretched from mob to mob.
import QtQuick

Decal {
    height: 72
    sprite: "bolt_gold"
    resolution: 1.5
}
