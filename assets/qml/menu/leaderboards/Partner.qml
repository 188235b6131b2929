// One player of a co-op row.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

ButtonWidget {
    id: root

    property alias tone: plate.color

    x: Theme.gap
    width: parent.width - 2 * x
    height: 162
    opacity: pressed && details.visible ? 0.8 : 1

    Well {
        id: plate

        anchors.fill: parent
    }

    Amount {
        anchors.centerIn: parent
        visible: !details.visible
        opacity: Theme.disabledOpacity
        icon: "icons/coop"
        term: "LEADERBOARDS_NO_PARTNER"
    }

    Item {
        id: details

        objectName: "Details"
        anchors.fill: parent

        Label {
            id: name

            objectName: "NameText"
            x: Theme.gap
            y: 8
            width: hand.x - x - Theme.gap
            height: 54
            minimumPixelSize: Theme.fontTiny
            horizontalAlignment: Text.AlignLeft
        }

        PlayerLevel {
            id: level

            x: name.x - 4
            y: name.y + name.height - 2
            size: Theme.fontTiny
        }

        Amount {
            x: name.x
            y: level.y + level.height
            size: Theme.fontSmall - 2
            icon: "icons/trophy"
            label.objectName: "RatingText"
        }

        Hand {
            id: hand

            x: parent.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 4
            size: 98
            spacing: Theme.gap - 2
        }
    }
}
