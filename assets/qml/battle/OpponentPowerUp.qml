// One dice type of the other side's deck, with its power-up level.
import QtQuick
import "../controls"
import "../theme"

Bevel {
    id: root

    property string type
    property bool legendary: false

    width: 84
    height: 88
    radius: Theme.radiusSmall + 4
    depth: 6
    border.width: 4
    border.color: legendary ? Theme.gold : Theme.ink

    Picture {
        anchors.centerIn: root.face
        size: 58
        sprite: root.type ? "emblems/" + root.type : ""
        tint: Theme.isBright(root.tone) ? Theme.ink : Theme.text
    }

    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 14
        height: 44
        tone: Theme.gold
        label.objectName: "Level"
    }
}
