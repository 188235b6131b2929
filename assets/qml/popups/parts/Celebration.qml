// A ribbon, a prize in a burst of light and a button to go on, around the middle of a popup. Its children are
// laid out around the prize's centre.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: root

    property alias titleTerm: ribbon.term
    readonly property color glow: Theme.textGold
    // Off for bad news, which gets no light.
    property bool festive: true
    property bool playing: false
    // Runs from 0 to 1 once `playing` is set.
    property real age
    default property alias contents: prize.data

    anchors.centerIn: parent

    NumberAnimation on age {
        running: root.playing
        to: 1
        duration: 4 * Theme.slow
    }

    Shine {
        anchors.centerIn: parent
        scale: 2.2 * Math.min(1, root.age * 3)
        visible: root.festive
        tint: root.glow
        turning: root.playing
    }

    Sparks {
        life: root.festive ? Math.max(0, root.age - 0.2) / 0.8 : 0
        reach: 720
        tint: root.glow
    }

    Ribbon {
        id: ribbon

        x: -width / 2
        y: -600
    }

    Item {
        id: prize
    }

    Button {
        objectName: "OkButton"
        x: -width / 2
        y: 540
        width: 480
        tone: root.festive ? Theme.gold : Theme.blue
        term: "REWARD_CONTINUE"
        closesPopup: true
    }
}
