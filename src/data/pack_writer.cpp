/*
 * Turns a PackValue tree into MessagePack bytes, depth first and in one pass. EncodeToStream picks
 * a writer by the value's kind, and the array and map writers call it again for what they contain.
 * Sizes and signed integers try their short forms first, through helpers that write nothing and
 * return false when the number does not fit. The stream is the only state, and a DataError leaves
 * in it whatever was appended before.
 */
#include "data/pack_writer.h"

#include <utility>

#include "data/data_error.h"
#include "data/pack_array.h"
#include "data/pack_format.h"
#include "data/pack_map.h"

namespace pipfort::msgpack {
namespace {

void Append(Bytes& stream, ByteSpan bytes) {
    stream.insert(stream.end(), bytes.begin(), bytes.end());
}

// T alone decides how many bytes follow the lead, so callers bring the number to the exact width
// first.
template <typename T>
void Write(Bytes& stream, Lead lead, T number) {
    stream.push_back(lead);
    Append(stream, ToBigEndian(number));
}

template <typename Width>
bool WriteIfFits(Bytes& stream, Lead lead, std::integral auto number) {
    // Compares by value across signs, so -1 fits no unsigned width. On false the stream is
    // untouched, which lets callers chain attempts with ||.
    if (!std::in_range<Width>(number)) return false;
    Write(stream, lead, static_cast<Width>(number));
    return true;
}

// For the families whose lead bytes run from `first` up to `end`, one for each size.
bool WriteSizeInLead(Bytes& stream, Lead first, Lead end, size_t size) {
    // The lead at `end` already belongs to another family: a fixstr holds up to 31 bytes, and a
    // size of 32 would reach kNil.
    if (first + size >= end) return false;
    stream.push_back(static_cast<uint8_t>(first + size));
    return true;
}

void WriteWideSize(Bytes& stream, Lead lead16, Lead lead32, size_t size) {
    if (WriteIfFits<uint16_t>(stream, lead16, size) || WriteIfFits<uint32_t>(stream, lead32, size)) return;
    // Reached from a size of 2^32 up, before any byte of this value is written.
    throw DataError("The value is too large for MessagePack.");
}

}  // namespace

void Writer::EncodeToStream(Bytes& stream, const PackValue& value) {
    const PackValue::Storage& held = value.Held();
    switch (value.ValueType()) {
        case PackType::Null:
        // An extension goes out as nil, so it still fills its place in the count of a surrounding
        // array or map.
        case PackType::Extension: return WriteNull(stream);
        case PackType::Bool: return WriteBoolean(stream, std::get<bool>(held));
        case PackType::SInt: return WriteInteger(stream, std::get<int64_t>(held));
        case PackType::UInt: return WriteInteger(stream, std::get<uint64_t>(held));
        case PackType::Single: return WriteSingle(stream, std::get<float>(held));
        case PackType::Double: return WriteDouble(stream, std::get<double>(held));
        case PackType::String: return WriteString(stream, std::get<std::string>(held));
        case PackType::Binary: return WriteBinary(stream, *std::get<SharedBytes>(held));
        case PackType::Array: return WirteArray(stream, value.AsArray());
        case PackType::Map: return WriteMap(stream, value.AsMap());
    }
}

void Writer::WriteNull(Bytes& stream) {
    stream.push_back(kNil);
}

void Writer::WriteBoolean(Bytes& stream, bool flag) {
    stream.push_back(flag ? kTrue : kFalse);
}

void Writer::WriteInteger(Bytes& stream, int64_t number) {
    if (number >= kMinFixInt && number <= kMaxFixInt) {
        stream.push_back(static_cast<uint8_t>(number));
        return;
    }
    // A negative number fails the unsigned tests and falls through to the signed ones: 200 becomes
    // a uint8, -200 an int16. A number above 2^32 - 1 fits none of these and takes the int64 form.
    const bool written =
        WriteIfFits<uint8_t>(stream, kUInt8, number) || WriteIfFits<uint16_t>(stream, kUInt16, number) ||
        WriteIfFits<uint32_t>(stream, kUInt32, number) || WriteIfFits<int8_t>(stream, kInt8, number) ||
        WriteIfFits<int16_t>(stream, kInt16, number) || WriteIfFits<int32_t>(stream, kInt32, number);
    if (!written) Write(stream, kInt64, number);
}

void Writer::WriteInteger(Bytes& stream, uint64_t number) {
    Write(stream, kUInt64, number);
}

void Writer::WriteSingle(Bytes& stream, float number) {
    Write(stream, kFloat32, number);
}

void Writer::WriteDouble(Bytes& stream, double number) {
    Write(stream, kFloat64, number);
}

void Writer::WriteString(Bytes& stream, std::string_view text) {
    const size_t size = text.size();
    // The size is in bytes, not characters: up to 31 go into the lead, 32 to 255 take str8, and
    // more take the wide forms.
    if (!WriteSizeInLead(stream, kFixStr, kNil, size) && !WriteIfFits<uint8_t>(stream, kStr8, size)) {
        WriteWideSize(stream, kStr16, kStr32, size);
    }
    Append(stream, AsBytes(text));
}

void Writer::WriteBinary(Bytes& stream, ByteSpan bytes) {
    // Binary has no form with the size in the lead, so even an empty one takes two bytes.
    if (!WriteIfFits<uint8_t>(stream, kBin8, bytes.size()))
        WriteWideSize(stream, kBin16, kBin32, bytes.size());
    Append(stream, bytes);
}

void Writer::WirteArray(Bytes& stream, const PackArray& array) {
    const auto count = static_cast<size_t>(array.Count());
    // Arrays and maps have no 8-bit count: 15 elements fit in the lead, 16 already take the 16-bit
    // form.
    if (!WriteSizeInLead(stream, kFixArray, kFixStr, count)) WriteWideSize(stream, kArray16, kArray32, count);
    for (const PackValue& element : array) EncodeToStream(stream, element);
}

void Writer::WriteMap(Bytes& stream, const PackMap& map) {
    // Counts pairs, although two values follow for each.
    const auto count = static_cast<size_t>(map.Count());
    if (!WriteSizeInLead(stream, kFixMap, kFixArray, count)) WriteWideSize(stream, kMap16, kMap32, count);
    for (const auto& [key, value] : map) {
        EncodeToStream(stream, key);
        EncodeToStream(stream, value);
    }
}

}  // namespace pipfort::msgpack
