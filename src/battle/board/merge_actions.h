// What happens when `placedDice` is dropped on `dice`. A merge runs on the client that owns the dice; the
// other one sees dice come and go, and hears of the rest through realtime events.
#pragma once

namespace pipfort {

class Dice;

// What a portal merge sends down a path, and how far along it, in world units, that sets out.
inline constexpr int kPortalMobType = 3;
inline constexpr float kPortalStartPoint = 0.7f;

struct MergeActions {
    // The joker takes the other die's type.
    static void JokerMergeAction(Dice& placedDice, Dice& dice);
    static void Swap(Dice& placedDice, Dice& dice);
    // The supply die is used up, and the other one gains a pip.
    static void SupplyMergeAction(Dice& placedDice, Dice& dice);
    // Both become one random die of the next grade, and some types add an effect of their own.
    static void DefaultMergeAction(Dice& placedDice, Dice& dice);
};

// Two dice change places, between the notices that make the skills let go of their neighbours and look again.
void ExchangeDice(Dice& first, Dice& second);
// The same, for a caller that has sent the first notice itself.
void MoveDice(Dice& first, Dice& second);

}  // namespace pipfort
