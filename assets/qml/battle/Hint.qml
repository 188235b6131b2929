// A sentence of the tutorial on a sheet of paper.
import QtQuick
import "../controls"
import "../theme"

Label {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 780
    height: 150
    size: Theme.fontLarge - 4
    wraps: true
    color: Theme.textOnPaper

    Bevel {
        anchors.fill: parent
        anchors.margins: -Theme.gap
        anchors.bottomMargin: -Theme.gap - depth
        z: -1
        tone: Theme.paper
    }
}
