// A ring and sparks that fly out from a die, with a picture in the middle. The engine plays `clipProgress`.
pragma ComponentBehavior: Bound
import QtQuick
import "../../../controls"

Item {
    id: root

    property real clipProgress: 0
    property color tone
    property alias sprite: picture.sprite
    readonly property alias picture: picture
    // Fast at first, then slow.
    readonly property real eased: 1 - Math.pow(1 - clipProgress, 3)

    opacity: Math.min(1, 3 * (1 - clipProgress))

    Picture {
        anchors.centerIn: parent
        size: 220
        sprite: "battle/ring"
        tint: root.tone
        scale: 0.3 + 0.7 * root.eased
    }

    Repeater {
        model: 6

        Picture {
            required property int index

            x: Math.cos(index * Math.PI / 3) * 120 * root.eased - size / 2
            y: Math.sin(index * Math.PI / 3) * 120 * root.eased - size / 2
            size: 48
            sprite: "decor/sparkle"
            tint: root.tone
        }
    }

    Picture {
        id: picture

        anchors.centerIn: parent
        size: 112
    }
}
