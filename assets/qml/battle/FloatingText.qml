// A number that floats up over the field. They come by the dozen, so this is a bare text with a thin outline,
// and it flies: nothing outside may anchor to it.
import QtQuick
import Pipfort.Engine
import "../engine"
import "../theme"
import "steps.js" as Steps

FlyingItem {
    id: root

    // Read by the game as a label's: only plain numbers come here.
    readonly property string widget: "Text"
    property alias text: label.text
    property alias color: label.color
    property string richText
    property real fontSize: Theme.fontBody
    // Hits on one mob come in bursts, often of one amount: each number steps aside from the one before instead
    // of landing on it. Diagonally, so that two of them side by side never read as one long number.
    property int drift: 0

    width: 320
    // It is centred on a mob and written at its top, which leaves the mob in sight.
    height: 180
    pooled: true
    onVisibleChanged: if (visible) drift = Steps.next()
    onParkedChanged: if (!parked) drift = Steps.next()

    GlyphText {
        id: label

        x: 20 * root.drift
        y: 34 * root.drift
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
