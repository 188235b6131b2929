// A number that floats up over the field. They come by the dozen, so this is a bare text with a thin outline.
import QtQuick
import "../engine"
import "../theme"

TextWidget {
    property real fontSize: Theme.fontBody

    width: 320
    height: 64
    font.family: Theme.fontFamily
    font.weight: Font.Black
    font.pixelSize: fontSize
    style: Text.Outline
    styleColor: Theme.ink
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
