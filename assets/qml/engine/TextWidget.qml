// A label. Set one of `text` (shown letter for letter), `richText` (the game's own markup) or `term` (a
// translation key).
import QtQuick

Text {
    readonly property string widget: "Text"
    property string term
    property string richText: term ? Ui.tr(term) : ""

    function showRichText(markup) {
        richText = markup;
        text = Qt.binding(() => Ui.bridge.styled(richText, font.pixelSize));
    }

    function showTerm(key) {
        term = key;
        showRichText("");
        richText = Qt.binding(() => term ? Ui.tr(term) : "");
    }

    text: richText ? Ui.bridge.styled(richText, font.pixelSize) : ""
    textFormat: richText.includes("<") ? Text.StyledText : Text.PlainText
}
