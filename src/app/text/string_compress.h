// Texts as gzip streams, which is how the mob state travels to the other player.
#pragma once

#include <string>

#include "engine/base/text.h"

namespace pipfort {

class StringCompress {
public:
    static Bytes Zip(const std::string& str);
    // Throws for anything but a complete gzip stream, and for one that inflates to an absurd size.
    static std::string Unzip(const Bytes& bytes);
};

}  // namespace pipfort
