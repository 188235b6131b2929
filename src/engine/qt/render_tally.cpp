/*
 * Counts what Qt's scene graph renderer draws by listening to its debug messages. A living tally
 * replaces the process's message handler: a line that opens a frame adds a DrawnFrame, and the
 * batch lines after it add to the newest one. Lines it does not recognise go on to the former
 * handler. The tally is reached through a global, as a Qt message handler is a plain function.
 */
#include "engine/qt/render_tally.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace pipfort {
namespace {

RenderTally* gTally = nullptr;
QtMessageHandler gPassOn = nullptr;

// With the label "Nodes:", the text "Nodes:  12" gives 12. When the label is missing, or something
// other than spaces and digits follows it, the result is `otherwise`.
int NumberAfter(const QString& line, QLatin1StringView label, int otherwise) {
    const qsizetype at = line.indexOf(label);
    if (at < 0) return otherwise;
    static const QRegularExpression kNumber(R"(\s*(\d+))");
    const QRegularExpressionMatch match =
        kNumber.match(line, at + label.size(), QRegularExpression::NormalMatch,
                      QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.captured(1).toInt() : otherwise;
}

}  // namespace

class RenderTally::Listener {
public:
    // The renderer's lines: one that opens a frame and says what it rebuilt, and one for each batch.
    static void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!gTally || type != QtDebugMsg || !Take(gTally->_frames, message)) {
            if (gPassOn) gPassOn(type, context, message);
        }
    }

private:
    // Returns true for a line that belongs to the renderer, which Hear then passes to nobody.
    static bool Take(std::vector<DrawnFrame>& frames, const QString& line) {
        if (line.startsWith(QLatin1StringView("Renderer::render()"))) {
            // "Renderer::render() QSGAbstractRenderer(0x5581c2e0) "rebuild: full""
            const qsizetype from = line.indexOf('(', line.indexOf(' '));
            // The search starts after the first space, to skip the brackets of render() itself;
            // the example gives "0x5581c2e0".
            const qsizetype to = line.indexOf(')', from);
            frames.push_back({.renderer = line.mid(from + 1, to - from - 1).toStdString(),
                              .isFullRebuild = line.contains(QLatin1StringView("rebuild: full"))});
            return true;
        }
        // Part of the renderer's report, but with nothing to count.
        if (line.startsWith(QLatin1StringView("Rendering:")) ||
            line.startsWith(QLatin1StringView(" -> times:")) ||
            line.startsWith(QLatin1StringView("Batch thresholds:"))) {
            return true;
        }
        const bool isMerged = line.contains(QLatin1StringView("[  merged]"));
        const bool isUnmerged = line.contains(QLatin1StringView("[unmerged]"));
        // A render node issues its own drawing. It counts as a batch that is neither merged nor
        // unmerged.
        const bool isOwnDrawing = line.startsWith(QLatin1StringView(" - ")) && line.endsWith("rendernode");
        if (!isMerged && !isUnmerged && !isOwnDrawing) return false;
        // A tally made or cleared in the middle of a frame has missed the opening line, so the
        // batches go into a frame without a renderer's name.
        if (frames.empty()) frames.emplace_back();
        DrawnFrame& frame = frames.back();
        ++frame.batches;
        if (line.contains(QLatin1StringView("[opaque]"))) ++frame.opaque;
        if (isUnmerged) {
            ++frame.unmerged;
            // An unmerged batch draws each node by itself: "Nodes: 5" adds one batch and five draw
            // calls.
            frame.drawCalls += NumberAfter(line, QLatin1StringView("Nodes:"), 1);
        } else {
            // A merged batch draws once for each set of 65,534 vertices.
            frame.drawCalls += NumberAfter(line, QLatin1StringView("sets:"), 1);
            if (isMerged) frame.mergedNodes.push_back(NumberAfter(line, QLatin1StringView("Nodes:"), 1));
        }
        return true;
    }
};

// Adds to the variable's value, so that other options in it keep working.
void RenderTally::Ask() {
    QByteArray debug = qgetenv("QSG_RENDERER_DEBUG");
    if (debug.contains("render")) return;
    qputenv("QSG_RENDERER_DEBUG", debug.isEmpty() ? "render" : debug + ",render");
}

RenderTally::RenderTally() {
    if (gTally) throw std::logic_error("one render tally at a time");
    gTally = this;
    gPassOn = qInstallMessageHandler(&Listener::Hear);
}

RenderTally::~RenderTally() {
    qInstallMessageHandler(gPassOn);
    gTally = nullptr;
}

}  // namespace pipfort
