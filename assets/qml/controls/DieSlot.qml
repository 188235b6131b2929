// The smallest view for a DiceContainer: the die, and its level on a pill over the lower edge.
import QtQuick

Item {
    id: root

    property real size: 150
    property bool showsLevel: true

    implicitWidth: size
    implicitHeight: showsLevel ? size * 1.16 : size

    Item {
        objectName: "Slot"
        width: root.size
        height: root.size
    }

    LevelPill {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: Math.max(38, root.size * 0.28)
        visible: root.showsLevel
    }
}
