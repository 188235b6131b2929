// A picture that an Image can show: a piece of the game's art, or a downloaded one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace pipfort {

class Sprite {
public:
    Sprite() = default;
    // "dice/fire" is assets/art/dice/fire.svg.
    Sprite(std::string name) : _name(std::move(name)) {}
    Sprite(const char* name) : _name(name) {}

    // An empty sprite unless the bytes are a PNG, JPEG or GIF picture of a sensible size. The pixels are kept
    // for as long as a copy of the sprite is.
    static Sprite FromEncodedImage(std::span<const std::uint8_t> bytes);

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a._name == b._name; }

private:
    std::string _name;
    std::shared_ptr<const void> _pixels;
};

}  // namespace pipfort
