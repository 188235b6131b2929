// The cards held towards a die's next level, for a DiceContainer to fill.
import QtQuick
import "../engine"
import "../theme"

ProgressWidget {
    id: root

    readonly property int textSize: Math.max(Theme.fontTiny, height * 0.6)

    objectName: "Progressor"
    implicitWidth: 200
    implicitHeight: 46

    Gauge {
        anchors.fill: parent
        fraction: root.fraction
        tone: root.full ? Theme.green : Theme.blue
    }

    Row {
        anchors.centerIn: parent

        Label {
            objectName: "CurCardsText"
            size: root.textSize
            style: Text.Outline
            styleColor: Theme.ink
        }

        Label {
            objectName: "MaxCardsText"
            size: root.textSize
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    Picture {
        objectName: "UpgradeReady"
        anchors.horizontalCenter: parent.left
        anchors.horizontalCenterOffset: root.height * 0.2
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        size: root.height * 1.35
        sprite: "icons/upgrade"
    }
}
