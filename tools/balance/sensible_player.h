// A scripted player of middling skill. It spends its mana on whatever adds the most damage for the price,
// merges only to make room, and knows nothing of auras, bosses or its opponent.
#pragma once

namespace pipfort {

class Dice;
class Object;
class Robot;

namespace balance {

class SensiblePlayer {
public:
    explicit SensiblePlayer(Robot& robot) : _robot(robot) {}

    // At most one tap or drag, in a running battle.
    void Move();

private:
    bool FollowTutorial();
    void Tap(const Object& object);
    void Drag(const Dice& from, const Dice& to);

    Robot& _robot;
};

}  // namespace balance
}  // namespace pipfort
