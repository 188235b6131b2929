// Buying, merging and powering up, by taps and drags on the real scene.
#include "app/common_controller.h"
#include "app/prefs.h"
#include "battle/game_controller.h"
#include "engine/ui/progress_bar.h"
#include "tests/support/battle_fixture.h"

namespace pipfort {
namespace {

using enum DiceType;
using testing::MatchesRegex;

using BoardTest = BattleFixture;

TEST_F(BoardTest, DiceGetDearerUntilTheSPRunOut) {
    Start();
    for (int i = 0; i < 6; ++i) Tap("GetDiceButton");

    // The 100 SP pay for dice at 10, 20, 30 and 40. That leaves 0 with the price at 50, so the
    // last two taps buy nothing.
    EXPECT_EQ(DiceOn(View().userField).size(), 4);
    EXPECT_EQ(TextOf("SP"), "0");
    EXPECT_EQ(TextOf("GetDiceButton/Price"), "<sprite name=Mana>50");
    EXPECT_THAT(*relay::Find<std::string>(room->LocalPlayer().properties, "data"),
                testing::StartsWith(R"({"userSP":0,"curUserDiceCost":50,)"));
}

TEST_F(BoardTest, AFullBoardOrAFinishedMatchCostsNothing) {
    Start();
    for (int slot = 0; slot < 15; ++slot) Put(fire, 1, slot);
    const int sp = State().UserData().userSP;
    Tap("GetDiceButton");
    EXPECT_EQ(log.Count("There is no free slots"), 1);
    EXPECT_EQ(State().UserData().userSP, sp);
    EXPECT_EQ(DiceOn(View().userField).size(), 15);

    // The merge frees a slot, so the refusal below can come only from the end of the match and not
    // from a full board.
    Drag(0, 1);
    EventController::Invoke<EventMessage::GameOver>();
    Tap("GetDiceButton");
    EXPECT_EQ(DiceOn(View().userField).size(), 14);
    EXPECT_EQ(State().UserData().userSP, 100);
}

TEST_F(BoardTest, PowerUpsNeedADieAndSPAndStopAtFive) {
    profile->spellPoints = 999;
    Start();
    // There is no fire die on the board yet, so this tap leaves the level at 1 in spite of the 999
    // SP.
    Tap("PowerUp0");
    EXPECT_EQ(TextOf("PowerUp0/Level"), "1");

    const Dice& dice = Put(fire, 1, 0);
    const Dice& theirs = Put(fire, 1, 0, false);
    // Steps cost 100, 200 and 300, which takes 999 down to 399 and the level to 4. The fourth tap
    // would cost 400 and is refused.
    for (int i = 0; i < 4; ++i) Tap("PowerUp0");
    EXPECT_EQ(dice.PowerUp(), 4);
    EXPECT_EQ(State().UserData().userSP, 399);

    // 399 + 1001 makes 1400. The first tap pays 400 for level 5 and leaves 1000, and the second
    // finds the maximum and takes nothing.
    State().PlusSP(1001, true);
    for (int i = 0; i < 2; ++i) Tap("PowerUp0");
    EXPECT_EQ(State().UserData().userSP, 1000);
    EXPECT_EQ(TextOf("PowerUp0/Price"), "<sprite name=Mana>Max");
    // A die placed after the power-ups has their damage too, while the opponent's die of the same
    // type stays at level 1.
    EXPECT_EQ(Put(fire, 1, 1).Damage(), 30);
    EXPECT_EQ(theirs.PowerUp(), 1);
}

TEST_F(BoardTest, ADragDimsWhatCannotTakeTheDieAndARefusedDieGoesBack) {
    Start();
    Put(fire, 1, 0);
    Put(fire, 1, 1);
    Put(ice, 1, 2);
    Put(fire, 1, 3, false);
    Press(SlotPosition(0));
    window.Move(SlotPosition(7));
    Seconds(0.6);
    // The held die is a fire of grade 1, so the equal fire stays bright and the ice fades to 0.3.
    // The wait above lets the fade finish.
    EXPECT_EQ(At(1)->Owner().Alpha(), 1);
    EXPECT_NEAR(At(2)->Owner().Alpha(), 0.3, 0.01);

    // This die matches in type and grade, so only its being on the other side can refuse the drop.
    // The two drags after it try a die of another type and an empty slot.
    Release(View().opponentField[3]->Owner().Position());
    Drag(0, 2);
    Drag(0, 9);
    Seconds(0.6);
    EXPECT_EQ(Board(), "0:fire1 1:fire1 2:ice1");
    EXPECT_EQ(At(0)->Owner().Position(), SlotPosition(0));
    EXPECT_EQ(At(2)->Owner().Alpha(), 1);
}

// `board` is a regular expression that must match the whole text of the board, where each die
// reads as slot, type and grade: "1:fire3" is a fire of grade 3 in slot 1.
struct MergeCase {
    DiceType dropped;
    DiceType target;
    const char* board;
    int spGained = 0;
};

class MergeTest : public BattleFixture, public testing::WithParamInterface<MergeCase> {};

TEST_P(MergeTest, LeavesThisBoard) {
    const auto& [dropped, target, board, spGained] = GetParam();
    Start({dropped, target});
    Put(dropped, 2, 0);
    Put(target, 2, 1);
    Drag(0, 1);
    Seconds(1);

    EXPECT_THAT(Board(), MatchesRegex(board));
    // Free slots and dice must add up to the whole board, so a merge can neither leave a slot
    // taken by nothing nor free one that still holds a die.
    EXPECT_EQ(FreeSlots(View().userField).size() + DiceOn(View().userField).size(), 15);
    EXPECT_EQ(State().UserData().userSP, 100 + spGained);
    // A die must also lie where its slot is, which a swap that changed only the slot references
    // would fail.
    for (const Ref<Dice>& dice : DiceOn(View().userField)) {
        EXPECT_EQ(dice->Owner().Position(), dice->diceSlot->Owner().Position());
    }
}

// Both dice start at grade 2, the dropped one in slot 0 and its target in slot 1. A plain merge
// leaves one die of grade 3 in slot 1, while joker and castling leave two dice of grade 2. Where
// mimic takes part, the result may be of either type. Two stashes bring 10 SP, but a mimic on a
// stash brings 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, MergeTest,
    testing::Values(MergeCase{fire, fire, "1:fire3"}, MergeCase{joker, ice, "0:ice2 1:ice2"},
                    MergeCase{ice, joker, "0:ice2 1:ice2"}, MergeCase{supply, ice, "1:ice3"},
                    MergeCase{castling, ice, "0:ice2 1:castling2"}, MergeCase{stash, stash, "1:stash3", 10},
                    MergeCase{mimic, stash, "1:(mimic|stash)3", 5},
                    MergeCase{summon, summon, "1:summon3 [0-9]+:summon1"},
                    MergeCase{mimic, summon, "1:(mimic|summon)3"}));

TEST_F(BoardTest, CastlingIsRememberedForARejoin) {
    Start({castling, ice});
    Put(castling, 1, 0);
    Put(ice, 1, 9);
    Drag(0, 9);
    // After the swap the ice is in slot 0 and the castling in slot 9. The record that each relay
    // view carries must name the new slot, since a die is rebuilt from such a record.
    EXPECT_THAT(*At(0)->RelayView().Data().at(0).Get<std::string>(), testing::HasSubstr(R"("pos":0,)"));
    EXPECT_THAT(*At(9)->RelayView().Data().at(0).Get<std::string>(), testing::HasSubstr(R"("pos":9,)"));
}

TEST_F(BoardTest, APortalMergeSendsAMobToTheOtherPath) {
    Start({portal});
    Put(portal, 1, 0);
    Put(portal, 1, 1);
    // Set before the drag, as gmock needs an expectation in place before the call that it is to
    // match.
    EXPECT_CALL(*mobs, SpawnMob(false, 0.2f, MobSummonType::PORTAL, 3, 0.7f, 0));
    Drag(0, 1);
}

TEST_F(BoardTest, AnAssassinatedDieLeavesTheFingerAndLosesAPip) {
    Start();
    Put(fire, 2, 0);
    Put(fire, 2, 1);
    Put(ice, 1, 2);
    Press(SlotPosition(0));
    window.Move(SlotPosition(7));
    // Both hits arrive while the finger still holds the die of slot 0. That die drops out of the
    // drag, so the release over the equal fire in slot 1 must not merge them.
    Receive(10, 0);
    Receive(10, 2);
    Release(SlotPosition(1));
    EXPECT_EQ(At(0)->Owner().Position(), SlotPosition(0));

    Seconds(1.2);
    // The fire went from grade 2 to 1. The ice was already at 1, so the same hit removed it.
    EXPECT_EQ(Board(), "0:fire1 1:fire2");
}

TEST_F(BoardTest, InCoopAnAssassinRaisesThePartnersFirstLesserDie) {
    match->mode = GameMode::PvE;
    match->isBot = true;
    // Without spell points the bot cannot buy dice, so its board holds only what the test puts
    // there.
    profile->spellPoints = 0;
    Start();
    Put(fire, 7, 0, false);
    // The only die is at grade 7 and cannot rise, so this call changes nothing. The second call
    // passes it over and raises the ice from 3 to 4, because it comes before the air in slot order
    // although the air is lower.
    GameController::Assassination(false);
    Seconds(1);
    Put(ice, 3, 1, false);
    Put(air, 2, 2, false);
    GameController::Assassination(false);
    Seconds(1);
    EXPECT_EQ(Board(false), "0:fire7 1:ice4 2:air2");
}

TEST_F(BoardTest, ADieDestroyedUnderTheFingerUndimsTheOthersAndClosesItsWindow) {
    Start();
    Put(fire, 3, 0);
    Put(ice, 1, 1);
    Press(SlotPosition(0));
    // Holding the die this long opens its window, whose values are read next.
    Seconds(1);
    EXPECT_EQ(TextOf("Attack/Value"), "30");
    EXPECT_EQ(TextOf("Attack/Gain"), "+15");

    At(0)->MeteorEffect(0.5f);
    Seconds(1.2);
    EXPECT_EQ(Board(), "1:ice1");
    EXPECT_EQ(At(1)->Owner().Alpha(), 1);
    // The die is gone by now, so this release has nothing to drop, and the window must still
    // close.
    Release(SlotPosition(0));
    Seconds(0.5);
    EXPECT_FALSE(Find("PopupDiceInfoInGame"));
}

TEST_F(BoardTest, OnlyTheOwnerOfADieBlowsItUpWithAMeteor) {
    Start();
    Put(fire, 1, 0, false);
    At(0, false)->MeteorEffect(0.5f);
    // Outlasts the 0.5 s that the meteor is given, so a missing explosion means that none came and
    // not that it was still due.
    Seconds(0.7);
    EXPECT_FALSE(Find("Explosion"));
    EXPECT_EQ(Board(false), "0:fire1");

    Put(fire, 1, 0);
    At(0)->MeteorEffect(0.5f);
    Seconds(0.7);
    EXPECT_TRUE(Find("Explosion"));
    EXPECT_EQ(Board(), "");
}

TEST_F(BoardTest, EffectsSetTheIntervalAndSilenceHoldsToItsBoss) {
    Start({fire, lava});
    Dice& dice = Put(fire, 2, 0);
    dice.HurricaneEffect(2);
    dice.HurricaneEffect(4);
    // Effects replace one another instead of stacking: 50 gives an interval of 0.5, and the later
    // 20 gives 0.8, where stacking the two would give 0.4.
    dice.TimeEffect(1, 50, true);
    EXPECT_EQ(dice.AttackSpeed(), 0.5f);
    dice.HurricaneEffect(1);
    dice.TimeEffect(2, 20, true);
    EXPECT_FLOAT_EQ(dice.AttackSpeed(), 0.8f);
    Put(lava, 1, 1).LightTowerSpeedAura(0.5f);
    EXPECT_EQ(At(1)->AttackSpeed(), 1);

    // Two bosses silence the die. Lifting the silence of boss 8 is not enough while that of boss 7
    // holds.
    dice.SilenceEffect(7);
    dice.SilenceEffect(8);
    dice.RemoveSilence(8);
    EXPECT_TRUE(dice.IsSilenced());
    dice.RemoveSilence(7);
    EXPECT_FALSE(dice.IsSilenced());
}

TEST_F(BoardTest, TheBotFillsMergesAndPowersUpItsBoard) {
    match->isBot = true;
    profile->spellPoints = 20000;
    Start();
    Seconds(4.1);
    EXPECT_EQ(DiceOn(View().opponentField).size(), 15);

    Seconds(20);
    // A letter followed by 2 to 7 is a die above grade 1, which shows that the bot has merged.
    EXPECT_THAT(Board(false), testing::ContainsRegex("[a-z][2-7]"));
    EXPECT_THAT(*relay::Find<std::string>(room->CurrentRoom()->properties, "botUserData"),
                testing::HasSubstr(R"(":5)"));
    // The bot pays from its own points, so the player's stay as they were.
    EXPECT_EQ(State().UserData().userSP, 20000);
}

TEST_F(BoardTest, TheTutorialLetsThroughOnlyWhatEachStepAsksFor) {
    // Must come before Start, so that the match begins in the tutorial.
    Preferences::SetInt(Prefs::TUTORIAL, 0);
    match->isBot = true;
    Start();
    EXPECT_FALSE(Find("LeaveButton")->IsActive());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(View().tutorialFade->IsActive());
        Tap("GetDiceButton");
    }
    Seconds(3);
    // The two dice are equal fires, yet the merge is refused because the tutorial has not asked
    // for it. The same drag goes through below, once the step is "Gesture".
    Drag(6, 8);
    EXPECT_FALSE(View().tutorialFade->IsActive());
    EXPECT_EQ(Board(), "0:air1 6:fire1 8:fire1 11:metal1");
    EXPECT_EQ(Board(false), "2:fire1 7:electric1 9:ice1 13:air1");

    State().Tutorial("Gesture");
    Drag(6, 8);
    EXPECT_EQ(Board(), "0:air1 8:electric2 11:metal1");
    EXPECT_FALSE(View().tutorialFade->IsActive());

    State().Tutorial("PowerUP");
    Press({});
    Release({});
    EXPECT_EQ(State().TutorialState(), kTutorialEnded);
    EXPECT_FALSE(View().tutorialFade->IsActive());
}

TEST_F(BoardTest, ARejoinRestoresTheSideAndTheSharedLives) {
    match->mode = GameMode::PvE;
    match->isReconnect = true;
    match->roomData = RoomDataModel::FromJson(
        R"({"users":[{"id":0,"hp":1,"name":"<b>Ann"},{"id":-1,"name":"Bot 7","avatarID":99,"level":-4}]})");
    // The room data, the player's properties and the flag must all be in place before Start, which
    // restores the match from them and then clears the flag.
    room->SetLocalPlayerProperties(
        {{"data", R"({"userSP":7,"curUserDiceCost":60,"userPowerUps":{"air":3}})"}});
    Start();

    EXPECT_EQ(TextOf("SP"), "7");
    EXPECT_EQ(TextOf("PowerUp1/Level"), "3");
    EXPECT_EQ(View().hpPvE->Value(), 1);
    EXPECT_THAT(TextOf("OpponentPlate/Name"), MatchesRegex("User[0-9]{3,4}"));
    EXPECT_FALSE(match->isReconnect);

    // A replayed die was made before its type was powered up.
    room->Instantiate("dice_air", {R"({"grade":1,"pos":0,"powerUp":1})"});
    EXPECT_EQ(At(0)->PowerUp(), 3);
}

// The results come up at the end, and a bubble on its way then would cover their banner.
TEST_F(BoardTest, TheEndClearsEmotesAndLetsNoMoreIn) {
    Start();
    Receive(39, 1);
    EXPECT_TRUE(Find("PopupEmotion"));
    EventController::Invoke<EventMessage::GameOver>();
    Seconds(1);
    EXPECT_FALSE(Find("PopupEmotion"));
    Receive(39, 2);
    EXPECT_FALSE(Find("PopupEmotion"));
}

// The fading tray covers its button, but any other ask for it must wait for it to go too.
TEST_F(BoardTest, TheEmoteTrayOpensAgainOnlyOnceTheLastHasGone) {
    Start();
    Tap("EmoteButton");
    Seconds(0.5);
    // Choosing an emote starts the tray's fade. The direct call that follows falls within it and
    // must be dropped, not held back to open the tray later, which the two seconds would show.
    Tap("Emote3");
    CommonController::ShowPopup<IPopupEmotionChooserService>();
    Seconds(2);
    EXPECT_FALSE(Find("PopupEmotionChooser"));

    Tap("EmoteButton");
    EXPECT_TRUE(Find("PopupEmotionChooser"));
}

TEST_F(BoardTest, EmotesShowUnlessMutedAndGivingUpAsksFirst) {
    Start();
    Tap("MuteToggle");
    Receive(39, 1);
    EXPECT_FALSE(Find("PopupEmotion"));

    Tap("EmoteButton");
    Seconds(0.5);
    // Muting hides the emote received above, but the player's own still appears.
    Tap("Emote3");
    EXPECT_TRUE(Find("PopupEmotion"));
    Seconds(0.5);

    // This only brings up the question. The flag is set once GiveUpButton is tapped.
    Tap("LeaveButton");
    Seconds(0.5);
    EXPECT_FALSE(match->isGiveUp);
    Tap("GiveUpButton");
    EXPECT_TRUE(match->isGiveUp);
}

}  // namespace
}  // namespace pipfort
