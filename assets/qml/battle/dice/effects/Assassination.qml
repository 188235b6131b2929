// An assassin's sights close in on the die.
import QtQuick
import "../../../controls"

Picture {
    property real clipProgress: 0

    size: 160
    sprite: "battle/crosshair"
    scale: 1 + 1.2 * Math.pow(1 - clipProgress, 3)
    rotation: 90 * Math.min(1, 1.5 * clipProgress)
    opacity: Math.min(1, 5 * clipProgress)
}
