// Centred text. Given a width it shrinks to fit; with `wraps` it takes more lines, and shrinks only to fit a height.
import QtQuick
import "../engine"
import "../theme"

TextWidget {
    property int size: Theme.fontBody
    property bool wraps: false

    color: Theme.text
    font.family: Theme.fontFamily
    font.weight: wraps ? Font.Bold : Font.Black
    font.pixelSize: size
    fontSizeMode: wraps ? Text.VerticalFit : Text.Fit
    minimumPixelSize: Math.ceil(size * 0.5)
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    lineHeight: wraps ? 1.12 : 1
    elide: textFormat === Text.PlainText ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
