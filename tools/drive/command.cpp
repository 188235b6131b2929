/*
 * Splits command lines into arguments and prints answers.
 */
#include "tools/drive/command.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace pipfort::drive {

bool Arguments::AtEnd() const {
    return Trim(_rest).empty();
}

std::string Arguments::Word() {
    if (AtEnd()) throw std::runtime_error("an argument is missing");
    const std::size_t start = _rest.find_first_not_of(" \t");
    const std::size_t end = std::min(_rest.find_first_of(" \t", start), _rest.size());
    std::string word = _rest.substr(start, end - start);
    // Removes the word and one separator, so Rest() keeps further spaces: after "type" in "type
    // a" it returns " a".
    _rest.erase(0, end + 1);
    return word;
}

double Arguments::Number() {
    constexpr double kLargest = 1e7;
    const std::string word = Word();
    const std::optional<double> number = ParseDouble(word);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!number || !(std::abs(*number) <= kLargest))
        throw std::runtime_error(word + " is not a usable number");
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

void Print(const Json& answer) {
    // Invalid UTF-8 is replaced instead of throwing, and -1 keeps the answer on one line.
    fmt::print("{}\n", answer.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}

}  // namespace pipfort::drive
