// The two things the engine needs that Qt Quick offers only in its private headers.
#pragma once

class QQuickItem;
class QQuickWindow;

namespace pipfort {

// The item's own `visible`, whatever that of its ancestors.
bool IsVisibleItself(const QQuickItem& item);

// Runs the layouts that are waiting for the window's next picture.
void PolishItems(QQuickWindow& window);

}  // namespace pipfort
