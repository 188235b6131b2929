// A bar with a knob to drag.
import QtQuick
import "../engine"
import "../theme"

SliderWidget {
    id: root

    property color tone: Theme.gold

    implicitWidth: 400
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : Theme.disabledOpacity

    Gauge {
        anchors.centerIn: parent
        width: parent.width
        height: 36
        fraction: root.fraction
        tone: root.tone
    }

    Bevel {
        anchors.verticalCenter: parent.verticalCenter
        x: (root.width - width) * root.fraction
        width: 72
        height: 76
        radius: 24
        depth: 8
        tone: Theme.paper
    }
}
