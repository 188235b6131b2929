// Making secrets, and the form in which they are stored.
#pragma once

#include <string>
#include <string_view>

namespace pipfort::server {

// 128 bits from the system's random source, in hexadecimal.
std::string NewSecret();

// SHA-256, in hexadecimal. Nothing hashed here was chosen by a person, so no salt or slow hash is needed.
std::string HashSecret(std::string_view secret);

}  // namespace pipfort::server
