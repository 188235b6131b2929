#include "tools/bench/fragment_tally.h"

#include <algorithm>

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQuickWindow>

namespace pipfort::bench {
namespace {

// From GL_ARB_pipeline_statistics_query, which Qt's headers leave out.
constexpr GLenum kFragmentShaderInvocations = 0x82F4;

}  // namespace

FragmentTally::FragmentTally(QQuickWindow& window) : _window(window) {
    // Inside the render pass, so that the clear, which shades nothing, stays out of it either way.
    _beginning = QObject::connect(
        &window, &QQuickWindow::beforeRenderPassRecording, &window, [this] { Begin(); },
        Qt::DirectConnection);
    _ending = QObject::connect(
        &window, &QQuickWindow::afterRenderPassRecording, &window, [this] { End(); }, Qt::DirectConnection);
}

FragmentTally::~FragmentTally() {
    QObject::disconnect(_beginning);
    QObject::disconnect(_ending);
}

double FragmentTally::MedianPerPixel() const {
    if (_frames.empty()) return 0;
    std::vector<std::uint32_t> sorted = _frames;
    std::ranges::sort(sorted);
    const QSize pixels = _window.size() * _window.effectiveDevicePixelRatio();
    return sorted[sorted.size() / 2] / static_cast<double>(pixels.width() * pixels.height());
}

// Qt records a frame's drawing and hands it to OpenGL later; between beginExternalCommands and
// endExternalCommands all that it has recorded so far has reached OpenGL, and the query sees it in order.
void FragmentTally::Begin() {
    if (_isUnsupported) return;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!_query) {
        if (!context || !context->hasExtension("GL_ARB_pipeline_statistics_query")) {
            _isUnsupported = true;
            return;
        }
        context->extraFunctions()->glGenQueries(1, &_query);
    }
    _window.beginExternalCommands();
    context->extraFunctions()->glBeginQuery(kFragmentShaderInvocations, _query);
    _window.endExternalCommands();
}

void FragmentTally::End() {
    if (!_query) return;
    QOpenGLExtraFunctions& gl = *QOpenGLContext::currentContext()->extraFunctions();
    _window.beginExternalCommands();
    gl.glEndQuery(kFragmentShaderInvocations);
    GLuint shaded = 0;
    // Waits for the frame's drawing, which only the figures run needs.
    gl.glGetQueryObjectuiv(_query, GL_QUERY_RESULT, &shaded);
    _window.endExternalCommands();
    _frames.push_back(shaded);
}

}  // namespace pipfort::bench
