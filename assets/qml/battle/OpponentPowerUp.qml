// One dice type of the other side's deck, with its power-up level.
import QtQuick
import "../controls"

DieFace {
    property alias tone: level.tone
    property bool legendary: false

    size: 84
    rarity: legendary ? 4 : 0

    Badge {
        id: level

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 6
        height: 46
        label.objectName: "Level"
    }
}
