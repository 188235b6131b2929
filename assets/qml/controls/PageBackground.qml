// The night sky behind a scene, with a faint pattern of dice. One is enough for all the pages of a scene.
import QtQuick
import "../engine"
import "../theme"

Rectangle {
    id: root

    property color tone: Theme.dusk

    anchors.fill: parent
    gradient: Gradient {
        GradientStop {
            position: 0
            color: root.tone
        }
        GradientStop {
            position: 1
            color: Theme.night
        }
    }

    Image {
        readonly property real tileSize: 270

        // A tile is laid pixel for pixel, so the pattern is sized in pixels and scaled back to the canvas.
        width: root.width * Ui.pixelRatio
        height: root.height * Ui.pixelRatio
        scale: 1 / Ui.pixelRatio
        transformOrigin: Item.TopLeft
        fillMode: Image.Tile
        source: Ui.art("decor/pattern", tileSize, tileSize)
    }
}
