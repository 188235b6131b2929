// The view of a PlayerLevel: a medal beside the league's name.
import QtQuick
import "../theme"

Row {
    id: root

    property int size: Theme.fontSmall
    property alias color: words.color

    objectName: "Level"
    spacing: size * 0.15

    Picture {
        objectName: "LevelMedal"
        anchors.verticalCenter: parent.verticalCenter
        size: root.size * 1.8
    }

    Label {
        id: words

        objectName: "LevelText"
        anchors.verticalCenter: parent.verticalCenter
        size: root.size
        color: Theme.textGold
    }
}
