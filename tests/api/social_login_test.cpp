/*
 * Runs social login scenarios against the local server and checks both the account stored there
 * and what the client remembers and shows. A typical test seeds the account, starts a login, runs
 * until its first effect is visible and settles the remaining requests before it compares. The
 * last two tests leave the login out: one raises the account collision event itself, the other
 * feeds in broken profile texts.
 */
#include "api/tables/parlo_tables.h"
#include "app/prefs.h"
#include "app/stored_assets.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/social/social_user_profile.h"
#include "platform/network_traffic.h"
#include "server/auth/accounts.h"
#include "tests/api/profile_fixture.h"

namespace pipfort {
namespace {

using server::Player;

TEST_F(Profile, ASocialLoginPaysOnceAndDoesNotUndoALaterChoiceOfAvatar) {
    Seed([](Player& player) { player.avatarID = 2; });
    const int gems = Attrs().hardMoney;
    profile->FacebookInit();
    RunUntil([&] { return profile->FacebookProfile() != nullptr; });
    Settle();
    EXPECT_EQ(Stored().avatarID, kSocialPhotoAvatarID);
    EXPECT_EQ(Preferences::GetInt(Prefs::FB_REWARD), 1);
    // Taken after the reward, so the comparison at the end catches a second payment.
    const int rewarded = Attrs().hardMoney;
    EXPECT_GT(rewarded, gems);

    profile->SetAvatarID(3);
    Settle();
    LoadMenu();
    EXPECT_EQ(Stored().avatarID, 3);
    // Avatar IDs count from 1 and the list from 0, so ID 3 is found at index 2.
    EXPECT_EQ(told->menuAvatar, AvatarStorageSO::Avatars().at(2));
    EXPECT_EQ(Attrs().hardMoney, rewarded);
}

TEST_F(Profile, ASocialLoginThatCrossesAnAttributeReplyStillPicksThePhoto) {
    Seed([](Player& player) { player.avatarID = 2; });
    // Read before the request goes out, so that its reply is sure to raise the count.
    const std::int64_t received = platform::Traffic().messagesReceived;
    profile->GetAllUserAttrs();
    // Waits only until the reply has arrived. Settle would let it be dealt with first, and the
    // login would no longer cross it.
    ASSERT_TRUE(server.PumpUntil([&] { return platform::Traffic().messagesReceived > received; }));
    profile->FacebookInit();
    RunUntil([&] { return !Stored().facebook.empty(); });
    Settle();
    EXPECT_EQ(Stored().avatarID, kSocialPhotoAvatarID);
}

// The server already holds the reward as taken, so the login is stored but the local mark must
// stay 0.
TEST_F(Profile, ARefusedSocialRewardIsNotRememberedAsPaid) {
    Seed([](Player& player) { player.socialRewardTaken = true; });
    profile->FacebookInit();
    RunUntil([&] { return !Stored().facebook.empty(); });
    Settle();
    EXPECT_EQ(Preferences::GetInt(Prefs::FB_REWARD), 0);
}

TEST_F(Profile, ALoginOfAnotherAccountOffersTheChoiceWithThatAccountsLevel) {
    struct OtherLogin : BindProvider {
        std::string ProviderId() const override { return "fb"; }
        std::string GetUserId() const override { return "42"; }
    };
    const std::shared_ptr<BindProvider> provider = std::make_shared<OtherLogin>();
    // No account is bound to this login yet, so there is nothing to choose between and no popup
    // may appear.
    ParloAuthCommunicator::InvokeAccountBindingCollisionEvent(provider, "Nobody");
    EXPECT_THAT(Settle(), testing::IsEmpty());

    const int other = server.CreateAccount().id;
    server.Context().accounts.Bind({"fb", "42"}, other);
    // The rating sits exactly on the threshold of the row at index 3, for which the popup must
    // show level "3".
    server.SeedPlayer(other,
                      [&](Player& player) { player.rating = Tables().RatingLevels.Items().At(3).rating; });
    ParloAuthCommunicator::InvokeAccountBindingCollisionEvent(provider, "Ann");
    ASSERT_THAT(Settle(), testing::ElementsAre("show IPopupChooseAccountService"));
    const auto& found = told->popupArgs.Of<IPopupChooseAccountService>();
    EXPECT_EQ(std::tuple(found.name, found.level, found.provider), std::tuple("Ann", "3", provider));
}

// The callback must come exactly once even for an unreadable text, with an empty picture. An empty
// object counts as no profile, with or without the stray backslash behind it.
TEST_F(Profile, AnUnreadableSocialProfileIsNoProfile) {
    for (const std::string text : {"{broken", "[1]", "{}\\", "{}"}) {
        std::vector<Sprite> delivered;
        profile->LoadAvatar(text, [&](const Sprite& picture) { delivered.push_back(picture); });
        EXPECT_THAT(delivered, testing::ElementsAre(Sprite())) << text;
    }

    // Cleared so that the default avatar checked below must have been set after this point.
    told->menuAvatar = {};
    Seed([](Player& player) { player.facebook = "{broken"; });
    EXPECT_FALSE(profile->FacebookProfile());
    EXPECT_EQ(told->menuAvatar, AvatarStorageSO::Avatars().front());
}

}  // namespace
}  // namespace pipfort
