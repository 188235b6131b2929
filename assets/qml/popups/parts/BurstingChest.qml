// A chest, around this item's origin, that falls, shakes and bursts open as its three phases run from 0 to 1.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: root

    property real drop: 0
    property real shake: 0
    property real burst: 0
    // A kick from 0 to 1, as a card leaves.
    property real recoil: 0
    readonly property bool open: burst > 0
    readonly property real fall: Math.min(1, drop / 0.6)
    readonly property real landing: Math.max(0, (drop - 0.6) / 0.4)
    // Above 0 it is squashed, below it is stretched.
    readonly property real squash: 0.2 * Math.sin(landing * Math.PI) + (open ? -0.2 * Math.sin(burst * Math.PI) : 0.16 * Math.pow(shake, 6)) + 0.1 * Math.sin(recoil * Math.PI)

    Shine {
        anchors.centerIn: parent
        scale: root.open ? 1.7 : 0.6 + 1.1 * root.shake
        opacity: root.open ? 0.8 : root.shake
        tint: Theme.textGold
        turning: opacity > 0
    }

    Item {
        y: 250 - 1500 * (1 - root.fall * root.fall)
        rotation: root.open ? 0 : 9 * root.shake * Math.sin(root.shake * (1 + root.shake) * 24)
        transform: Scale {
            xScale: 1 + root.squash
            yScale: 1 - root.squash
        }

        Picture {
            id: closed

            objectName: "ClosedChest"
            x: -width / 2
            y: -height * 0.92
            size: 620
            opacity: root.open ? 0 : 1
        }

        Picture {
            objectName: "OpenedChest"
            anchors.fill: closed
            opacity: root.open ? 1 : 0
        }
    }

    Sparks {
        life: root.burst
        count: 30
        reach: 760
        tint: Theme.textGold
    }
}
