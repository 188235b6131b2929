// A number that floats up over the field. They come by the dozen, so this is a bare text with a thin outline.
import QtQuick
import "../engine"
import "../theme"

TextWidget {
    property real fontSize: Theme.fontBody

    width: 320
    // It is centred on a mob and written at its top, which leaves the mob in sight.
    height: 180
    font.family: Theme.fontFamily
    font.weight: Font.Black
    font.pixelSize: fontSize * 0.8
    style: Text.Outline
    styleColor: Theme.ink
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignTop
}
