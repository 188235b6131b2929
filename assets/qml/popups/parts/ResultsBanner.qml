// The heading of a happy ending: a ribbon that drops in before a halo, in a shower of stars.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

Item {
    id: root

    property alias term: ribbon.term
    property alias icon: emblem.sprite
    // Rises from 0 to 1 as it comes in.
    property real entrance

    implicitWidth: Theme.popupWidth
    implicitHeight: 340

    NumberAnimation on entrance {
        to: 1
        duration: 2 * Theme.slow
        easing.type: Easing.OutBack
    }

    Shine {
        anchors.centerIn: parent
        size: 900
        scale: root.entrance
        tint: Theme.gold
        turning: true
    }

    Picture {
        id: emblem

        anchors.horizontalCenter: parent.horizontalCenter
        y: 120 * (1 - root.entrance)
        size: 200
        scale: root.entrance
    }

    // Behind the ribbon, which they would otherwise hide, and within the heading, clear of the lines below.
    ParticlesWidget {
        objectName: "Stars"
        anchors.centerIn: parent
        sprite: "icons/star"
        count: 22
        spread: 560
        verticalSpread: (root.height - particleSize) / 2 - Theme.gapSmall
        duration: 1.4
        playOnEnable: true
    }

    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        scale: 0.4 + 0.6 * root.entrance
    }
}
