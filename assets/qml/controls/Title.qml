// A label with a thick outline, for headings and for text on bright colours. The outline is made of copies of
// the text, so what changes every frame or comes by the hundred is better off as a Label.
pragma ComponentBehavior: Bound
import QtQuick
import "../theme"

Label {
    id: root

    property color outlineColor: Theme.ink
    readonly property real thickness: Math.max(1.5, size / 20)

    size: Theme.fontTitle
    font.weight: Font.Black
    style: textFormat === Text.PlainText ? Text.Normal : Text.Outline
    styleColor: outlineColor

    Repeater {
        // Markup gets no copies: they would smear its pictures.
        model: root.text && root.textFormat === Text.PlainText ? 6 : 0

        Text {
            required property int index

            // In pairs, left and right; the lowest pair hangs further out, as a shadow.
            x: [0.5, 1, 0.7][index >> 1] * (index % 2 ? 1 : -1) * root.thickness
            y: [-0.8, 0.2, 1.6][index >> 1] * root.thickness
            z: -1
            width: root.width
            height: root.height
            text: root.text
            textFormat: Text.PlainText
            color: root.outlineColor
            style: Text.Outline
            styleColor: root.outlineColor
            font: root.font
            fontSizeMode: root.fontSizeMode
            minimumPixelSize: root.minimumPixelSize
            wrapMode: root.wrapMode
            elide: root.elide
            lineHeight: root.lineHeight
            horizontalAlignment: root.horizontalAlignment
            verticalAlignment: root.verticalAlignment
        }
    }
}
