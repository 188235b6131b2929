/*
 * Turns a message into bytes and back through two mirrored sets of overloads, Writer and Reader.
 * Both take a record's fields from FieldsOf, so one list fixes the order for the two directions.
 * The overloads recurse by type through variants, records and lists down to single bytes.
 * Reordering fields, enumerators or variant types therefore changes the format, and both ends must
 * change together. Writing checks nothing, while reading stops at the first false, which Decode
 * turns into an empty result.
 */
#include "relay/wire.h"

#include <bit>
#include <concepts>
#include <limits>

namespace pipfort::relay::wire {
namespace {

// Values nest through Array, and each level recurses in Reader, so this bounds the stack that a
// frame can use.
constexpr int kMaxDepth = 16;
constexpr int kVarintBits = 7;
constexpr std::uint8_t kVarintMore = 0x80;

// Ignores const, so that one FieldsOf serves both sides: std::tie gives const references to Writer
// and assignable ones to Reader.
template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

auto FieldsOf(Is<ViewId> auto& id) {
    return std::tie(id.creator, id.serial);
}

auto FieldsOf(Is<Player> auto& player) {
    return std::tie(player.seat, player.userId, player.isInactive, player.hasRejoined, player.properties);
}

auto FieldsOf(Is<Room> auto& room) {
    return std::tie(room.name, room.maxPlayers, room.master, room.players, room.properties, room.scene);
}

auto FieldsOf(Is<RoomOptions> auto& options) {
    return std::tie(options.isVisible, options.isOpen, options.maxPlayers, options.playerTtlMs,
                    options.emptyRoomTtlMs, options.properties, options.lobbyProperties);
}

// No fields, so a null Value is its tag byte alone.
auto FieldsOf(Is<std::monostate> auto&) {
    return std::tie();
}

// Takes the types that list their own fields. The trailing return type removes this overload for
// all others, which is what lets Record answer false for them.
template <typename T>
auto FieldsOf(T& message) -> decltype(T::Fields(message)) {
    return T::Fields(message);
}

template <typename T>
concept Record = requires(T& record) {
    FieldsOf(record);
};

template <typename T>
concept ByteString = Is<T, std::string> || Is<T, Bytes>;

template <std::floating_point T>
using BitsOf = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

class Writer {
public:
    Bytes Take() { return std::move(_bytes); }

    void Write(std::uint8_t byte) { _bytes.push_back(byte); }
    void Write(bool flag) { _bytes.push_back(flag ? 1 : 0); }
    void Write(std::int16_t number) { Write(static_cast<std::int32_t>(number)); }
    // Zigzag moves the sign to the lowest bit, so small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. The shift is done unsigned to keep large numbers from overflowing.
    void Write(std::int32_t number) {
        WriteVarint((static_cast<std::uint32_t>(number) << 1) ^ static_cast<std::uint32_t>(number >> 31));
    }
    void Write(const Value& value) { Write(value.Raw()); }

    void Write(const Properties& properties) {
        // The map is sorted by key, so equal properties give equal bytes.
        WriteVarint(properties.size());
        for (const auto& [key, value] : properties) {
            Write(key);
            Write(value);
        }
    }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<std::uint8_t>(value)); }

    template <std::floating_point T>
    void Write(T number) {
        const auto bits = std::bit_cast<BitsOf<T>>(number);
        // Shifting the bits, rather than copying memory, gives the same order on any host.
        for (std::size_t i = 0; i < sizeof(T); ++i) Write(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    // As bytes of one type, so that a text is copied whole and not letter by letter: the mobs' state in the
    // room is several kilobytes, five times a second.
    void Write(const ByteString auto& bytes) {
        WriteVarint(bytes.size());
        const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
        _bytes.insert(_bytes.end(), first, first + bytes.size());
    }

    // The constraint leaves Bytes to the block copy above.
    template <typename T>
    requires(!Is<T, std::uint8_t>) void Write(const std::vector<T>& list) {
        WriteVarint(list.size());
        for (const T& element : list) Write(element);
    }

    // The int32 Value 5 becomes 03 0A: its position in Storage, then zigzag 10.
    template <typename... Ts>
    void Write(const std::variant<Ts...>& choice) {
        Write(static_cast<std::uint8_t>(choice.index()));
        std::visit([&](const auto& chosen) { Write(chosen); }, choice);
    }

    void Write(const Record auto& record) {
        std::apply([&](const auto&... fields) { (Write(fields), ...); }, FieldsOf(record));
    }

private:
    void WriteVarint(std::size_t number) {
        // Seven bits a byte, lowest first, with the high bit set on all but the last. 600 becomes
        // D8 04; zero still takes one byte.
        for (; number >= kVarintMore; number >>= kVarintBits) {
            Write(static_cast<std::uint8_t>(number | kVarintMore));
        }
        Write(static_cast<std::uint8_t>(number));
    }

    Bytes _bytes;
};

// Every read returns false at the first thing that is wrong.
class Reader {
public:
    // Keeps only a view, so the frame must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Read(std::uint8_t& byte) {
        if (_rest.empty()) return false;
        byte = _rest.front();
        _rest = _rest.subspan(1);
        return true;
    }

    bool Read(bool& flag) { return ReadUpTo(flag, true); }

    // The enumeration must count up from 0 without gaps and have a Last; a new enumerator beyond
    // Last is refused until Last moves.
    template <typename Enum>
    requires std::is_enum_v<Enum>
    bool Read(Enum& value) { return ReadUpTo(value, Enum::Last); }

    template <std::signed_integral T>
    bool Read(T& number) {
        std::uint32_t zigzag = 0;
        if (!ReadVarint(zigzag)) return false;
        // Undoes the zigzag: 5 gives 2 with all bits flipped, which is -3.
        const auto wide = static_cast<std::int32_t>((zigzag >> 1) ^ (0u - (zigzag & 1)));
        number = static_cast<T>(wide);
        // Refuses what a narrower type cannot hold: 40000 would wrap to -25536 in an int16.
        return number == wide;
    }

    template <std::floating_point T>
    bool Read(T& number) {
        // Any bit pattern passes, NaN included; for a Value it is As that filters those out.
        if (_rest.size() < sizeof(T)) return false;
        BitsOf<T> bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<BitsOf<T>>(_rest[i]) << (8 * i);
        _rest = _rest.subspan(sizeof(T));
        number = std::bit_cast<T>(bits);
        return true;
    }

    bool Read(Value& value) {
        // Counts the Values open on the current path, not those read in total, so long flat lists
        // pass and a 17th level fails.
        if (++_depth > kMaxDepth) return false;
        const bool isRead = Read(value.Raw());
        --_depth;
        return isRead;
    }

    // A repeated key overwrites the earlier value, so the map may end up smaller than the count.
    bool Read(Properties& properties) {
        return ReadEach([&] {
            std::string key;
            return Read(key) && Read(properties[std::move(key)]);
        });
    }

    bool Read(ByteString auto& bytes) {
        std::uint32_t size = 0;
        // The size is checked against the bytes left before anything is allocated for it.
        if (!ReadVarint(size) || size > _rest.size()) return false;
        bytes.assign(_rest.begin(), _rest.begin() + size);
        _rest = _rest.subspan(size);
        return true;
    }

    template <typename T>
    requires(!Is<T, std::uint8_t>) bool Read(std::vector<T>& list) {
        return ReadEach([&] { return Read(list.emplace_back()); });
    }

    template <typename... Ts>
    bool Read(std::variant<Ts...>& choice) {
        std::uint8_t tag = 0;
        if (!Read(tag)) return false;
        std::size_t index = 0;
        // Walks the types in order and reads only the one at the tag's position. If that read
        // fails, no later position matches, so the result is false, as for an unknown tag.
        return ((index++ == tag && Read(choice.template emplace<Ts>())) || ...);
    }

    bool Read(Record auto& record) {
        return std::apply([&](auto&... fields) { return (Read(fields) && ...); }, FieldsOf(record));
    }

private:
    template <typename T>
    bool ReadUpTo(T& value, T last) {
        std::uint8_t byte = 0;
        if (!Read(byte) || byte > static_cast<std::uint8_t>(last)) return false;
        value = static_cast<T>(byte);
        return true;
    }

    bool ReadVarint(std::uint32_t& number) {
        std::uint64_t wide = 0;
        // At most five bytes. The fifth can carry bits beyond the 32nd, which the 64-bit sum keeps
        // so that the comparison below refuses them.
        for (int shift = 0; shift < 32; shift += kVarintBits) {
            std::uint8_t byte = 0;
            if (!Read(byte)) return false;
            wide |= static_cast<std::uint64_t>(byte & ~kVarintMore) << shift;
            if (byte & kVarintMore) continue;
            number = static_cast<std::uint32_t>(wide);
            return number == wide;
        }
        return false;
    }

    // Nothing is reserved for the count: a container grows only by elements that are really there.
    bool ReadEach(auto readElement) {
        std::uint32_t count = 0;
        if (!ReadVarint(count)) return false;
        for (; count > 0; --count) {
            if (!readElement()) return false;
        }
        return true;
    }

    std::span<const std::uint8_t> _rest;
    int _depth = 0;
};

}  // namespace

Bytes Encode(const Message& message) {
    Writer writer;
    writer.Write(message);
    return writer.Take();
}

std::optional<Message> Decode(std::span<const std::uint8_t> frame) {
    Reader reader(frame);
    Message message;
    if (!reader.Read(message) || !reader.AtEnd()) return std::nullopt;
    return message;
}

}  // namespace pipfort::relay::wire
