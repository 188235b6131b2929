#include "net/net_log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "data/expando_object.h"

namespace pipfort {
namespace {

// "login" is among them because a device or advertising identifier logs in with no further secret.
constexpr auto kCredentialKeys = std::to_array<std::string_view>(
    {"clientKey", "ckey", "token", "auth", "authInt", "password", "internalPassword", "receipt", "login"});

bool IsCredential(const ExpandoObject& record, std::string_view key) {
    // A registration gives the device identifier as its "name".
    if (key == "name") return record.SafeGetString("messageType") == "auth/user.register";
    return std::ranges::find(kCredentialKeys, key) != kCredentialKeys.end();
}

Value Masked(const Value& value) {
    if (const Record record = value.AsRecord()) {
        const Record masked = MakeRecord();
        for (const auto& [key, field] : *record) {
            masked->Set(key, IsCredential(*record, key) ? Value(kCredentialMask) : Masked(field));
        }
        return masked;
    }
    if (const List list = value.AsList()) {
        const List masked = MakeList();
        for (const Value& element : *list) masked->push_back(Masked(element));
        return masked;
    }
    return value;
}

}  // namespace

std::string MaskedJson(const Record& record) {
    return record ? Masked(record).AsRecord()->ToJSONString() : "null";
}

int DrawInstanceId() {
    // Not the game's random source: how often the client connects must not change a seeded match.
    static std::minstd_rand source{std::random_device{}()};
    return std::uniform_int_distribution(0, std::numeric_limits<int>::max())(source);
}

}  // namespace pipfort
