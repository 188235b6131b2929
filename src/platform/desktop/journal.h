// Where the desktop's stand-ins write what a phone would send to an outside service: a file in the profile,
// one JSON object a line. When it is full it becomes the one older file, so it never grows beyond two.
#pragma once

#include <string>
#include <string_view>

#include "data/value.h"

namespace pipfort::platform {

class Journal {
public:
    explicit Journal(std::string file) : _file(std::move(file)) {}

    // A journal that cannot be written is no reason to stop the game: the line is dropped.
    void Write(std::string_view service, std::string_view what, const Record& details = nullptr) const;

private:
    std::string _file;
};

}  // namespace pipfort::platform
