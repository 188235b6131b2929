// What the window asks of the process before Qt starts: here, that the renderer's large buffers are blocks of
// their own, which go back to the system when they are freed rather than leaving holes in the heap.
#include "engine/qt/game_window.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <malloc.h>

namespace pipfort {
namespace {

// About what a crowded battle's largest batch holds.
constexpr std::size_t kBatchBytes = 120 << 10;
// Such as a decoded background.
constexpr std::size_t kPictureBytes = 8 << 20;

void* volatile gKept = nullptr;

std::size_t MappedBlocks() {
    return mallinfo2().hblks;
}

TEST(GameWindow, BatchSizedBlocksAreMappedOfTheirOwnAfterALargerOneIsFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator places blocks in its own way";
#endif
    GameWindow::ConfigureQt();
    // Freeing a block that has a mapping of its own is what otherwise moves the library's threshold up.
    gKept = std::malloc(kPictureBytes);
    std::free(gKept);
    const std::size_t before = MappedBlocks();
    gKept = std::malloc(kBatchBytes);
    EXPECT_EQ(MappedBlocks(), before + 1);
    std::free(gKept);
    EXPECT_EQ(MappedBlocks(), before);
}

}  // namespace
}  // namespace pipfort
