// Who plays the upper board, and how far they have powered their dice up.
import QtQuick
import "../controls"
import "../theme"

Item {
    width: 830
    height: 140

    Item {
        objectName: "OpponentPlate"
        width: 360
        height: parent.height

        Portrait {
            y: 6
            size: 120
        }

        Label {
            objectName: "Name"
            x: 146
            width: 210
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            size: Theme.fontSmall + 4
            minimumPixelSize: Theme.fontTiny
        }
    }

    Row {
        anchors.right: parent.right
        y: 8
        spacing: 8

        OpponentPowerUp {
            objectName: "OpponentPowerUp0"
        }
        OpponentPowerUp {
            objectName: "OpponentPowerUp1"
        }
        OpponentPowerUp {
            objectName: "OpponentPowerUp2"
        }
        OpponentPowerUp {
            objectName: "OpponentPowerUp3"
        }
        OpponentPowerUp {
            objectName: "OpponentPowerUp4"
        }
    }
}
