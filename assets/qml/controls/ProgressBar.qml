// A bar with an optional text on it. It takes `fullTone` once it is full.
import QtQuick
import "../engine"
import "../theme"

ProgressWidget {
    id: root

    property color tone: Theme.blue
    property color fullTone: tone
    property alias text: label.text
    readonly property alias label: label

    implicitWidth: 400
    implicitHeight: 48

    Gauge {
        anchors.fill: parent
        fraction: root.fraction
        tone: root.full ? root.fullTone : root.tone
    }

    Title {
        id: label

        anchors.centerIn: parent
        width: parent.width - Theme.gap
        size: Math.max(Theme.fontTiny, root.height * 0.6)
    }
}
