// The wave number and the match clock.
import QtQuick
import "../controls"
import "../theme"

Pill {
    width: 400
    height: 68

    Label {
        objectName: "Wave"
        x: Theme.gap
        width: 220
        height: parent.height
        color: Theme.textGold
    }

    Label {
        objectName: "Timer"
        x: parent.width - width - Theme.gap
        width: 120
        height: parent.height
        size: Theme.fontSmall + 4
        color: Theme.textSoft
        text: "00:00"
    }
}
