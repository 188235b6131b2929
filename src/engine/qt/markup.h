// Translates the markup of the game's own strings (see Text::SetRichText) into Qt's styled text.
#pragma once

#include <QString>

namespace pipfort {

// A text without any '<' comes back as it is, to be shown as plain text. Unknown tags are shown literally.
QString ToStyledText(const QString& markup, qreal fontSize);

}  // namespace pipfort
