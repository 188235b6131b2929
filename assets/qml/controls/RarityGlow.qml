// The glow in a die's rarity, which code gives from 1 to 4; a die of no known rarity glows grey.
import QtQuick
import "../theme"

Picture {
    // Untinted until code gives one.
    property int rarity: -1

    sprite: "decor/glow"
    tint: rarity < 0 ? "white" : Theme.rarityColors[rarity - 1] ?? "#808080"
}
