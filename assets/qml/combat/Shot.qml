// A projectile in its die's colour, flying to the right. A thrown one is a shell or a warhead.
import QtQuick
import Pipfort.Engine
import "../engine"
import "shots.js" as Shots

Decal {
    id: root

    property string type
    property bool thrown: false

    width: thrown ? looks.shellWidth : 84
    height: thrown ? width : width * looks.height
    sprite: thrown ? looks.shell : looks.shot
    tint: thrown ? "white" : looks.tint

    // Worked out once for each type, as shells are thrown and put away all the time.
    QtObject {
        id: looks

        readonly property string shape: root.type ? Shots.shapeOf(root.type) : ""
        readonly property string shot: shape ? "combat/" + shape : ""
        readonly property real height: Shots.heightOf(shape)
        readonly property string shell: root.type ? "combat/shell_" + root.type : ""
        readonly property real shellWidth: root.type === "nuclear" ? 150 : 72
        readonly property color tint: root.type ? Qt.tint(Qt.lighter(Shots.colorOf(root.type, Ui), 1.4),
                                                          Qt.rgba(1, 1, 1, 0.15)) : "white"
    }
}
