// What Qt's renderer says of each frame that it draws: its batches, how many of them it could not merge, its
// draw calls, and whether it built all its batches anew. Those are what a phone's GPU pays for, and a
// software rasteriser hides them. Qt says so only when QSG_RENDERER_DEBUG holds "render" before its first
// renderer is made, which `RenderTally::Ask` sees to; its lines go nowhere else while a tally lives.
#pragma once

#include <string>
#include <vector>

namespace pipfort {

struct DrawnFrame {
    // Which renderer drew it: a window's own, or that of a layer that its items are drawn into.
    std::string renderer;
    int batches = 0;
    int unmerged = 0;
    // Those drawn in the renderer's opaque pass, without blending.
    int opaque = 0;
    int drawCalls = 0;
    // How many nodes each of its merged batches holds.
    std::vector<int> mergedNodes;
    bool isFullRebuild = false;
};

class RenderTally {
public:
    // Before the first window is shown.
    static void Ask();

    RenderTally();
    ~RenderTally();
    RenderTally(const RenderTally&) = delete;
    RenderTally& operator=(const RenderTally&) = delete;

    // One for each frame drawn since the tally began or was last cleared.
    const std::vector<DrawnFrame>& Frames() const { return _frames; }
    void Clear() { _frames.clear(); }

private:
    class Listener;

    std::vector<DrawnFrame> _frames;
};

}  // namespace pipfort
