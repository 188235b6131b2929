/*
 * Buffers input and hands it out line by line.
 */
#include "tools/drive/line_reader.h"

#include <array>

#include <poll.h>
#include <unistd.h>

namespace pipfort::drive {

std::optional<std::string> LineReader::Next(bool wait) {
    while (!_closed && _buffer.find('\n') == std::string::npos) {
        pollfd input{_descriptor, POLLIN, 0};
        // Without `wait` the timeout is 0, so an unfinished line stays buffered for the next call.
        if (poll(&input, 1, wait ? -1 : 0) <= 0) return std::nullopt;
        std::array<char, 4096> chunk;
        const ssize_t count = read(_descriptor, chunk.data(), chunk.size());
        _closed = count <= 0;
        if (!_closed) _buffer.append(chunk.data(), count);
    }
    if (_buffer.empty()) return std::nullopt;
    // At the end of the input a last line without a newline is returned whole.
    std::string line = _buffer.substr(0, _buffer.find('\n'));
    _buffer.erase(0, line.size() + 1);
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

}  // namespace pipfort::drive
