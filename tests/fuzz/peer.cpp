// A live battle takes whatever its rival's client sends: any event code with any payload, and objects of
// any template with any data, while dice stand on both boards, mobs walk and time passes. Each input gets a
// battle of its own, so that a finding replays alone. An exception that the battle has to log counts as a
// crash. A battle costs far more than a step, so an input may hold many steps.
#include <bit>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/support/mob_fixture.h"

using namespace pipfort;

namespace {

class Battle final : public MobFixture {
public:
    explicit Battle(FuzzedDataProvider& input) : _input(input) {
        match->mode = _input.ConsumeBool() ? GameMode::PvE : GameMode::PvP;
        Deck deck;
        while (deck.size() < 5)
            deck.push_back(static_cast<DiceType>(_input.ConsumeIntegralInRange(1, kDiceTypeCount)));
        Begin(deck);
        Restock(true);
        Restock(false);
    }

    void TestBody() override {}

    void Play() {
        for (int step = 0; step < 256 && _input.remaining_bytes() > 0; ++step) {
            switch (_input.ConsumeIntegralInRange(0, 5)) {
                case 0: Seconds(_input.ConsumeIntegralInRange(0, 30) * 0.1); break;
                case 1: Restock(_input.ConsumeBool()); break;
                case 2: InstantiateAny(); break;
                default: Receive(_input.ConsumeIntegralInRange(0, 41), AnyValue(2));
            }
        }
        Seconds(0.5);
    }

private:
    relay::Value AnyValue(int depth) {
        switch (_input.ConsumeIntegralInRange(0, depth > 0 ? 9 : 8)) {
            case 0: return {};
            case 1: return _input.ConsumeBool();
            case 2: return _input.ConsumeIntegral<std::uint8_t>();
            // Slots, grades and mob ids are small.
            case 3: return _input.ConsumeIntegralInRange<std::int32_t>(-2, 60);
            case 4: return _input.ConsumeIntegral<std::int32_t>();
            case 5: return std::bit_cast<float>(_input.ConsumeIntegral<std::uint32_t>());
            case 6: return std::bit_cast<double>(_input.ConsumeIntegral<std::uint64_t>());
            case 7: return _input.ConsumeRandomLengthString(64);
            case 8: return _input.ConsumeBytes<std::uint8_t>(_input.ConsumeIntegralInRange(0, 16));
            default: {
                relay::Array values(_input.ConsumeIntegralInRange(0, 9));
                for (relay::Value& value : values) value = AnyValue(depth - 1);
                return values;
            }
        }
    }

    void InstantiateAny() {
        static const std::array kTemplates{"skill_Lava",    "skill_Mine",        "skill_Sandswamp",
                                           "skill_Barrier", "skill_InfectCloud", "dice"};
        std::string name;
        switch (_input.ConsumeIntegralInRange(0, 2)) {
            case 0:
                name = fmt::format("mob_{}_{}", _input.ConsumeIntegralInRange(0, 3),
                                   _input.ConsumeIntegralInRange(0, kLastBossType + 1));
                break;
            case 1:
                name = kTemplates[_input.ConsumeIntegralInRange<std::size_t>(0, kTemplates.size() - 1)];
                break;
            default: name = _input.ConsumeRandomLengthString(24);
        }
        relay::Array data(_input.ConsumeIntegralInRange(0, 10));
        for (relay::Value& value : data) value = AnyValue(1);
        room->InstantiateRoomObject(name, data);
    }

    void Restock(bool isPlayer) {
        const auto& field = View().Field(isPlayer);
        const int slot = _input.ConsumeIntegralInRange(0, static_cast<int>(field.size()) - 1);
        if (!At(slot, isPlayer)) {
            GameController::GetDice(_input.ConsumeIntegralInRange(1, 7), field[slot], !isPlayer, true,
                                    static_cast<DiceType>(_input.ConsumeIntegralInRange(1, kDiceTypeCount)),
                                    false);
        }
        if (Mobs(isPlayer).size() < 4)
            Spawn(_input.ConsumeIntegralInRange(1, kLastBossType), _input.ConsumeProbability<float>() * 3,
                  isPlayer, _input.ConsumeIntegralInRange(1, 40));
    }

    FuzzedDataProvider& _input;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int kHook = Log::AddHook([](const LogEntry& entry) {
        if (entry.type != LogType::Exception) return;
        fmt::print(stderr, "{} in {}\n", entry.message, entry.trace);
        std::abort();
    });
    (void)kHook;
    FuzzedDataProvider input(data, size);
    Battle battle(input);
    battle.Play();
    return 0;
}
