// Reads the lines of a file descriptor without having to block on it.
#pragma once

#include <optional>
#include <string>

namespace pipfort::drive {

class LineReader {
public:
    explicit LineReader(int descriptor) : _descriptor(descriptor) {}

    // Nothing at the end of the input, or, without `wait`, while no whole line has come.
    std::optional<std::string> Next(bool wait);
    bool HasEnded() const { return _closed && _buffer.empty(); }

private:
    int _descriptor;
    std::string _buffer;
    bool _closed = false;
};

}  // namespace pipfort::drive
