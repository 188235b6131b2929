// What the codecs throw. Any input they refuse ends in a DataError, so one catch covers bad bytes.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace pipfort {

// Decoders recurse once per level of nesting and refuse more levels than this.
inline constexpr int kMaxNestingDepth = 200;

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message quotes the whole input. Where that may hold a secret, report only Position().
class JSONParseError : public DataError {
public:
    JSONParseError(const std::string& message, size_t position) : DataError(message), _position(position) {}

    size_t Position() const { return _position; }

private:
    size_t _position;
};

}  // namespace pipfort
