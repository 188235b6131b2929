/*
 * Checks that a photo arriving late is dropped: a newer AwaitPhoto or a Show outdates the
 * callbacks handed out earlier.
 */
#include "menu/players/player_avatar.h"

#include "tests/support/ui_harness.h"

namespace pipfort {
namespace {

TEST(PlayerAvatar, ALatePhotoDoesNotLandOnAnotherPlayer) {
    UiHarness ui;
    Object& view = ui.Show("controls/PlayerAvatar");
    auto& avatar = view.Add<PlayerAvatar>();
    const auto& picture = view.Find("Picture").GetOrAdd<Image>();

    const auto firstPhoto = avatar.AwaitPhoto();
    const auto secondPhoto = avatar.AwaitPhoto();
    firstPhoto("avatars/2");
    EXPECT_FALSE(picture.IsActiveSelf());
    EXPECT_TRUE(view.Find("AvatarPreloader").IsActiveSelf());

    // Show outdates secondPhoto as well, so its "avatars/3" is ignored.
    avatar.Show(4, "");
    secondPhoto("avatars/3");
    EXPECT_EQ(picture.GetSprite().Name(), "avatars/4");

    // An empty photo name falls back to "avatars/1" and ends the waiting.
    avatar.AwaitPhoto()({});
    EXPECT_EQ(picture.GetSprite().Name(), "avatars/1");
    EXPECT_TRUE(picture.IsActiveSelf());
}

}  // namespace
}  // namespace pipfort
