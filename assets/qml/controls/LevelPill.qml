// A die's level, for a DiceContainer to fill. It stays unseen until then.
import QtQuick
import "../theme"

Rectangle {
    id: root

    implicitWidth: words.width + height * 0.7
    implicitHeight: 44
    radius: height / 2
    color: Theme.ink
    opacity: level.text ? 1 : 0

    Row {
        id: words

        anchors.centerIn: parent
        spacing: root.height * 0.14

        Label {
            anchors.baseline: level.baseline
            size: root.height * 0.56
            color: Theme.textSoft
            term: "SHORT_LEVEL"
        }

        Label {
            id: level

            objectName: "LevelText"
            size: root.height * 0.7
        }
    }
}
