// A heading on a banner, for the big moments: a victory, a new level, a reward.
import QtQuick

Item {
    id: root

    property alias sprite: cloth.sprite
    property alias text: label.text
    property alias term: label.term
    readonly property alias label: label

    implicitWidth: 860
    implicitHeight: width / 5

    Picture {
        id: cloth

        anchors.fill: parent
        sprite: "decor/ribbon"
    }

    Title {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.06
        width: root.width * 0.72
        height: root.height * 0.64
        size: root.height * 0.42
    }
}
