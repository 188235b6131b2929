// Seeded chance for the tests that look for faults at random, with a taste for the values that break things.
//
// They are short and the same on every run, unless the environment says otherwise: PIPFORT_MISCHIEF_SEED
// picks another run, and PIPFORT_MISCHIEF_ROUNDS sets its length.
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

namespace pipfort {

class Mischief {
public:
    Mischief();

    static int Seed();
    static int Rounds(int byDefault);

    // Both ends count.
    int Between(int least, int most);
    float Fraction();
    bool OneIn(int times) { return Between(1, times) == 1; }
    template <class Range>
    decltype(auto) OneOf(Range& choices) {
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Between(0, static_cast<int>(choices.size()) - 1)];
    }

    // Mostly small, as slots and ids are, and otherwise at some edge.
    int AwkwardInt();
    float AwkwardFloat();
    // Valid UTF-8, on one line.
    std::string AwkwardText();
    // Changes, drops or repeats a few bytes.
    std::string Damage(std::string bytes);

private:
    std::mt19937 _source;
};

}  // namespace pipfort
