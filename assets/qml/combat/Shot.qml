// A projectile in its die's colour, flying to the right. A thrown one is a shell or a warhead.
import QtQuick
import "../engine"
import "shots.js" as Shots

Decal {
    property string type
    property bool thrown: false

    width: thrown ? (type === "nuclear" ? 150 : 72) : 84
    sprite: !type ? "" : thrown ? "shell_" + type : Shots.shapeOf(type)
    tint: !type || thrown ? "white" : Qt.tint(Qt.lighter(Shots.colorOf(type, Ui), 1.4), Qt.rgba(1, 1, 1, 0.15))
}
