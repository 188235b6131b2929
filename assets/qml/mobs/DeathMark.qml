// A skull that closes in on a doomed mob. The engine plays `clipProgress`.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root

    property real clipProgress: 0

    opacity: Math.min(1, 4 * clipProgress)

    Picture {
        anchors.centerIn: parent
        size: 170
        sprite: "battle/ring"
        tint: Theme.purple
        scale: 1.3 - 0.8 * root.clipProgress
    }

    Picture {
        x: -size / 2
        y: -size / 2 - 60 * (1 - root.clipProgress) - 12
        size: 84
        sprite: "icons/skull"
    }
}
