// How many fragments a window's frames shade, by the driver's own count of fragment shader invocations: the
// pipeline statistics query of OpenGL, which on Mesa is the counter that GALLIUM_HUD shows as
// ps-invocations. That is what a phone's GPU pays for in fill, and the frame's time on a software
// rasteriser hides it among everything else. It counts the window's own pass: a layer that is drawn again,
// such as the battle's ground when it changes, is left out.
#pragma once

#include <cstdint>
#include <vector>

#include <QMetaObject>

class QQuickWindow;

namespace pipfort::bench {

class FragmentTally {
public:
    // Counts every frame that the window draws from now on, if its driver can count.
    explicit FragmentTally(QQuickWindow& window);
    ~FragmentTally();
    FragmentTally(const FragmentTally&) = delete;
    FragmentTally& operator=(const FragmentTally&) = delete;

    // False until the first frame, and on a driver without the query.
    bool IsCounting() const { return _query != 0; }
    // One for each frame drawn since the tally began or was last cleared.
    const std::vector<std::uint32_t>& Frames() const { return _frames; }
    void Clear() { _frames.clear(); }
    // The frames' median over the pixels of the window.
    double MedianPerPixel() const;

private:
    void Begin();
    void End();

    QQuickWindow& _window;
    std::uint32_t _query = 0;
    bool _isUnsupported = false;
    std::vector<std::uint32_t> _frames;
    QMetaObject::Connection _beginning;
    QMetaObject::Connection _ending;
};

}  // namespace pipfort::bench
