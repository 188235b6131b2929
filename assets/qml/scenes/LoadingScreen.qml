// What covers the game while it connects or changes scenes: the logo, the fort under siege and a progress bar.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

Item {
    width: Ui.canvasWidth
    height: Ui.canvasHeight

    InputBlocker {
        id: panel

        objectName: "Panel"
        anchors.fill: parent

        PageBackground {}

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (scene.y + 120 - height) * 0.6
            width: 920
            height: 460
            sprite: "brand/logo"
        }

        Picture {
            id: scene

            y: (panel.height - height) * 0.72
            width: panel.width
            height: 1200
            stretch: true
            sprite: "brand/loading"
        }

        // The picture's ground fades into this colour.
        Rectangle {
            y: scene.y + scene.height - 2
            width: panel.width
            height: panel.height - y
            color: Theme.night
        }

        Label {
            objectName: "ProgressText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: bar.top
            anchors.bottomMargin: Theme.gap
            width: bar.width
        }

        ProgressBar {
            id: bar

            objectName: "Slider"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height * 0.94 - height
            width: 840
            height: 56
            tone: Theme.gold
        }
    }
}
