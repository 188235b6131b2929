#include "battle/board/merge_actions.h"
#include "battle/dice/dice_address.h"
#include "battle/realtime/room_memory.h"
#include "combat/skills/dice_elemental_skill.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

constexpr const char* kFullBoard = "0:light1 1:light3 2:light2 3:light2 4:light2";

class Bosses : public MobFixture {
public:
    // The boss has only the one skill, which it starts to cast after a second.
    Mob& Face(int type, const char* skill, double param1, double param2, double cooldown = 0) {
        Learn(skill, param1, param2, cooldown);
        Begin();
        int slot = 0;
        for (const int grade : {1, 3, 2, 2, 2}) Put(DiceType::light, grade, slot++);
        // So that a die that is drawn anew can be told from the old ones.
        match->deck.resize(1);
        if (type == 6) match->deck[0].diceType = DiceType::killer;
        return Come(type);
    }
    void Learn(const char* skill, double param1, double param2, double cooldown = 0) {
        Tables().BossSkills.AddTableItem(MakeRecord({{"id", 1},
                                                     {"stringID", skill},
                                                     {"delay", 1},
                                                     {"cooldown", cooldown},
                                                     {"param1", param1},
                                                     {"param2", param2}}));
    }
    Mob& Come(int type) {
        Mob& boss = Spawn(type, 1, true, 37);
        boss.CrackEffect(1);
        return boss;
    }
    static long Count(bool (Dice::*is)() const) {
        return std::ranges::count_if(DiceOn(View().Field(true)),
                                     [&](const Ref<Dice>& dice) { return (*dice.*is)(); });
    }

    using MobFixture::At;
    using MobFixture::Board;
    using MobFixture::Kill;
    using MobFixture::Mobs;
    using MobFixture::Seconds;
    using MobFixture::View;
};

struct Case {
    const char* skill;
    int type;
    double param1, param2;
    // Just after the cast frame, on a boss of 1000 hit points.
    void (*check)(Bosses& test, Mob& boss);
};

const Case kCases[] = {
    {"diceSilence", 4, 0, 0,
     [](Bosses& test, Mob& boss) {
         EXPECT_EQ(test.Count(&Dice::IsSilenced), 2);
         test.Kill(boss);
         EXPECT_EQ(test.Count(&Dice::IsSilenced), 0);
     }},
    {"enemiesSummon", 5, 0.1, 0.3,
     [](Bosses& test, Mob& boss) {
         std::vector<std::pair<int, float>> mobs;
         for (const Ref<Mob>& mob : test.Mobs()) mobs.emplace_back(mob->mobType, mob->HP());
         EXPECT_EQ(mobs, (decltype(mobs){{5, 1000}, {2, 300}, {1, 100}, {1, 100}}));
         EXPECT_EQ(boss.mobSummonType, MobSummonType::COBRA);
     }},
    {"bossHeal", 5, 0.25, 0, [](Bosses&, Mob& boss) { EXPECT_EQ(boss.HP(), 1250); }},
    {"diceHypnosis", 6, 0, 0,
     [](Bosses& test, Mob& boss) {
         test.Kill(boss);
         EXPECT_EQ(test.Count(&Dice::IsHypnotized), 2);
     }},
    {"diceMutation", 6, 0, 0,
     [](Bosses& test, Mob&) { EXPECT_EQ(test.Board(), ReplaceAll(kFullBoard, "light", "killer")); }},
    {"diceMeteor", 7, 1, 0,
     [](Bosses& test, Mob&) {
         EXPECT_EQ(test.Board(), kFullBoard);
         test.Seconds(1.5);
         EXPECT_EQ(DiceOn(test.View().Field(true)).size(), 4u);
     }},
    {"bossRush", 8, 3, 2,
     [](Bosses& test, Mob& boss) {
         test.Seconds(1.7);
         EXPECT_EQ(boss.splineWalker.speed, 1.5f);
         test.Seconds(0.4);
         EXPECT_EQ(boss.splineWalker.speed, 0.5f);
     }},
    {"diceDegrade", 9, 0, 0,
     [](Bosses& test, Mob&) { EXPECT_EQ(test.Board(), "1:light2 2:light2 3:light2 4:light2"); }},
    {"bossDispell", 9, 0, 0, [](Bosses&, Mob& boss) { EXPECT_FALSE(boss.IsCracked()); }},
};

class BossSkills : public Bosses, public testing::WithParamInterface<Case> {};

TEST_P(BossSkills, TakeEffectAtTheCastFrame) {
    Mob& boss = Face(GetParam().type, GetParam().skill, GetParam().param1, GetParam().param2);
    Seconds(1.5);
    EXPECT_EQ(boss.splineWalker.speed, 0);
    EXPECT_EQ(Board(), kFullBoard);
    EXPECT_TRUE(boss.IsCracked());
    Seconds(0.45);
    GetParam().check(*this, boss);
}

INSTANTIATE_TEST_SUITE_P(Every, BossSkills, testing::ValuesIn(kCases),
                         [](const auto& each) { return each.param.skill; });

TEST_F(Bosses, CastAfterEachCooldownUntilTheMatchIsOver) {
    Mob& boss = Face(5, "bossHeal", 0.1, 0, 3);
    Seconds(8.5);
    EXPECT_FLOAT_EQ(boss.HP(), 1300);
    EventController::Invoke<EventMessage::GameOver>();
    Seconds(2);
    EXPECT_EQ(boss.skillCastSpeedMod, 1);
}

struct SilencedDie {
    DiceType type;
    // What the skill of a grade 2 die in slot 7 does, beside a grade 1 fire die in slot 8 and a grade 2 fire
    // die in slot 2 of the other board: 1 while the skill works, and 0 while it does not.
    float (*measure)();
};

class SilencedOnTheMaster : public Bosses, public testing::WithParamInterface<SilencedDie> {};

// The master's dice fire for both boards, so its own copy of a silenced die is what must fall still.
TEST_P(SilencedOnTheMaster, RestsWhileTheBossLivesAndAfterARejoin) {
    const auto& [type, measure] = GetParam();
    Learn("diceSilence", 0, 0);
    Begin({type, DiceType::fire, DiceType::air, DiceType::ice, DiceType::metal});
    Put(type, 2, 7);
    Put(DiceType::fire, 1, 8);
    Put(DiceType::fire, 2, 2, false);
    Seconds(0.3);
    std::vector<float> works{measure()};
    Mob& boss = Come(4);
    Seconds(1.95);
    EXPECT_EQ(Count(&Dice::IsSilenced), 2);
    works.push_back(measure());
    // As on a master that comes back: its dice are free again, and the room still holds their curses.
    EventController::Invoke<EventMessage::RemoveSilence>(boss.ID);
    room_memory::RestoreCurses();
    EXPECT_EQ(Count(&Dice::IsSilenced), 2);
    works.push_back(measure());
    Kill(boss);
    EXPECT_EQ(Count(&Dice::IsSilenced), 0);
    works.push_back(measure());
    EXPECT_THAT(works, testing::Pointwise(testing::FloatNear(1e-5f), {1.0f, 0.0f, 0.0f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SilencedOnTheMaster,
    testing::Values(
        // The light die lends its neighbour an interval of 0.6 s in place of 1 s, the time die gives the
        // other board's die of its grade one of 0.8 s, and the elemental die shows two orbs.
        SilencedDie{DiceType::light, [] { return (1 - Bosses::At(8)->AttackSpeed()) / 0.4f; }},
        SilencedDie{DiceType::time, [] { return (1 - Bosses::At(2, false)->AttackSpeed()) / 0.2f; }},
        SilencedDie{DiceType::elemental,
                    [] {
                        float shown = 0;
                        for (const auto* orb :
                             Bosses::View().effectParent->GetAllInTree<ElementalProjectile>())
                            shown += orb->Owner().IsActive() ? 0.5f : 0;
                        return shown;
                    }}),
    [](const auto& row) { return std::string(DiceTypeName(row.param.type)); });

// In co-op two bosses may silence one die: the die answers to the first and its skill to the later, on a
// master that comes back as well.
TEST_F(Bosses, ARejoinedMastersSkillWaitsForTheLaterOfTwoBosses) {
    Begin({DiceType::light, DiceType::fire, DiceType::air, DiceType::ice, DiceType::metal});
    Put(DiceType::light, 2, 7);
    Put(DiceType::fire, 1, 8);
    Seconds(0.3);
    const auto lends = [] { return Bosses::At(8)->AttackSpeed() < 0.9f; };
    ASSERT_TRUE(lends());
    constexpr std::array kBosses{101, 102};
    for (const int boss : kBosses)
        EventController::Invoke<EventMessage::SendSilence>(SkillModel{.id = 7, .isP = true}, int{boss});
    ASSERT_FALSE(lends());
    room_memory::StoreCurses();
    for (const int boss : kBosses) EventController::Invoke<EventMessage::RemoveSilence>(int{boss});
    ASSERT_TRUE(lends());

    room_memory::RestoreCurses();
    EXPECT_FALSE(lends());
    EXPECT_EQ(Bosses::At(7)->SilencedBy(), kBosses[0]);
    EventController::Invoke<EventMessage::RemoveSilence>(int{kBosses[0]});
    EXPECT_FALSE(lends()) << "the later boss still lives";
    EventController::Invoke<EventMessage::RemoveSilence>(int{kBosses[1]});
    EXPECT_TRUE(lends());
}

TEST_F(Bosses, ACurseOnItsWayFollowsASwapAndMissesADieThatHasBeenReplaced) {
    Begin();
    const auto aimAt = [](const Dice& dice) {
        SkillModel address = AddressOf(dice);
        address.isP = true;
        return address.ToJson();
    };
    const std::string atSwapped = aimAt(Put(DiceType::light, 1, 0));
    const std::string atReplaced = aimAt(Put(DiceType::light, 1, 2));
    ExchangeDice(*At(0), Put(DiceType::light, 1, 1));
    GameController::DestroyDice({At(2)});
    Put(DiceType::light, 2, 2);

    for (const std::string& address : {atSwapped, atReplaced}) Receive(33, address);
    EXPECT_TRUE(At(1)->IsHypnotized());
    EXPECT_EQ(Count(&Dice::IsHypnotized), 1);
}

TEST_F(Bosses, AReceivedDegradeCostsOneGradeHoweverManyBossesWalk) {
    match->mode = GameMode::PvE;
    Face(9, "bossDispell", 0, 0).splineWalker.currentDistance = 6;
    Spawn(9, 7, false);
    Receive(34, relay::Array{1, 1, 9, 99});
    EXPECT_EQ(Board(), "0:light1 1:light2 2:light2 3:light2 4:light2");
}

}  // namespace
}  // namespace pipfort
