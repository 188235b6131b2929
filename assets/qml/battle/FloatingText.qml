// A number that floats up over the field. They come by the dozen, so this is a bare text with a thin outline,
// and it flies: nothing outside may anchor to it.
import QtQuick
import Pipfort.Engine
import "../engine"
import "../theme"

FlyingItem {
    id: root

    // Read by the game as a label's: only plain numbers come here.
    readonly property string widget: "Text"
    property alias text: label.text
    property alias color: label.color
    property string richText
    property real fontSize: Theme.fontBody

    width: 320
    // It is centred on a mob and written at its top, which leaves the mob in sight.
    height: 180
    pooled: true

    GlyphText {
        id: label

        width: root.width
        height: root.height
        pixelRatio: Ui.pixelRatio
        font.family: Theme.fontFamily
        font.weight: Font.Black
        font.pixelSize: root.fontSize * 0.8
        styleColor: Theme.ink
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignTop
    }
}
