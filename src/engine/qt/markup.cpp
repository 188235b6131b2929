/*
 * Rebuilds a string around the tags that one pattern finds in it. The text between tags is
 * escaped, so a tag the pattern does not know ends up as visible letters. Sizes and sprites are
 * worked out from the label's font size, so the result fits only a label of that size.
 */
#include "engine/qt/markup.h"

#include <QRegularExpression>

#include "engine/qt/art_provider.h"

namespace pipfort {
namespace {

QString Escape(const QString& text) {
    // Line breaks come second, or the brackets of their own tags would be escaped too.
    return text.toHtmlEscaped().replace('\n', "<br>");
}

// Styled text knows seven sizes, as factors of the label's own.
int NearestFontSize(const QString& value, qreal fontSize) {
    static constexpr std::array kFactors = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    // A percentage is a factor already, and a plain number is divided by the label's size: "150%"
    // gives 1.5 and so size 5, while "24" in a label of 20 gives 1.2 and so size 4. A value that
    // is no number counts as 0 and gives size 1.
    const qreal factor =
        value.endsWith('%') ? value.chopped(1).toDouble() / 100 : value.toDouble() / fontSize;
    const auto nearest =
        std::ranges::min_element(kFactors, {}, [&](qreal each) { return std::abs(each - factor); });
    return static_cast<int>(nearest - kFactors.begin()) + 1;
}

QString SpriteTag(const QString& name, qreal fontSize) {
    constexpr qreal kSpriteToFontSize = 1.1;
    const int side = qRound(fontSize * kSpriteToFontSize);
    // In canvas units, not screen pixels: styled text draws a picture at its own size, whatever the tag says.
    const QString source = ArtProvider::Source("inline/" + name, QSizeF(side, side), Qt::white, false);
    return QString(R"(<img src="%1" width="%2" height="%2" align="middle">)").arg(source).arg(side);
}

}  // namespace

QString ToStyledText(const QString& markup, qreal fontSize) {
    if (!markup.contains('<')) return markup;
    static const QRegularExpression tags(
        R"re(<(/?)(b|i|br|color|size|sprite)(?:(?: name)?="?([#%.\w]+)"?)?>)re");
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(markup)) {
        styled += Escape(markup.mid(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        const QString name = tag.captured(2);
        const QString value = tag.captured(3);
        if (name == "sprite") {
            styled += SpriteTag(value, fontSize);
        } else if (name != "color" && name != "size") {
            styled += tag.captured();
        } else if (tag.capturedLength(1) > 0) {
            // Colour and size both open a font tag, so both close the same way.
            styled += "</font>";
        } else {
            const QString setting =
                name == "size" ? QString::number(NearestFontSize(value, fontSize)) : value;
            styled += QString(R"(<font %1="%2">)").arg(name, setting);
        }
    }
    return styled + Escape(markup.mid(done));
}

}  // namespace pipfort
