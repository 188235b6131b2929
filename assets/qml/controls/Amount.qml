// A sprite and a text side by side: a price, a reward, a rating. The text shrinks to keep within `maximumWidth`.
import QtQuick
import "../theme"

Row {
    id: root

    property alias icon: picture.sprite
    property alias text: label.text
    property alias term: label.term
    property alias size: label.size
    property real maximumWidth: Infinity
    readonly property alias picture: picture
    readonly property alias label: label

    spacing: label.text ? size * 0.22 : 0

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        size: sprite ? root.size * 1.35 : 0
    }

    Title {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(Math.ceil(implicitWidth), root.maximumWidth - (picture.width ? picture.width + root.spacing : 0)))
        size: Theme.fontBody
        fontSizeMode: Text.HorizontalFit
    }
}
