// A marker with a number, which runs along the whole road over its cells.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

ProgressWidget {
    id: root

    property color tone
    property alias icon: picture.sprite
    property alias showsMarker: marker.visible
    readonly property alias label: label

    // Whether the marker lies over any of a span of the road's content.
    function covers(middle: real, span: real): bool {
        return marker.visible && Math.abs(x + width * fraction - middle) < (marker.width + span) / 2 - Theme.gapSmall;
    }

    x: RoadMetrics.start
    y: (parent.height - height) / 2
    height: 22
    maximum: 100

    Rectangle {
        id: marker

        x: root.width * root.fraction - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: words.width + Theme.gap + 6
        height: 58
        radius: height / 2
        color: Theme.shaded(root.tone, 0.15)
        border.color: Theme.ink
        border.width: 4

        Row {
            id: words

            anchors.centerIn: parent
            spacing: 4

            Picture {
                id: picture

                size: 42
            }

            Label {
                id: label

                height: picture.height
                size: Theme.fontSmall
            }
        }
    }
}
