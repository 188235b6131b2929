#include "data/pack_reader.h"

#include <fmt/format.h>

#include "data/data_error.h"
#include "data/pack_array.h"
#include "data/pack_format.h"
#include "data/pack_map.h"
#include "engine/base/text.h"

namespace pipfort::msgpack {
namespace {

PackValue Signed(int64_t number) {
    return PackValue::Holding(number);
}

void CheckDepth(int depth) {
    if (depth >= kMaxNestingDepth) throw DataError("Nesting is too deep.");
}

}  // namespace

PackValue Reader::ParseFromStream(ByteSpan& stream) {
    return Reader(stream).ReadValue(0);
}

ByteSpan Reader::Read(size_t count) {
    if (count > _stream.size()) {
        throw DataError(
            "Stream ended but expecting more data. Data may be incorrupt or stream ended prematurely.");
    }
    const ByteSpan bytes = _stream.first(count);
    _stream = _stream.subspan(count);
    return bytes;
}

template <typename T>
T Reader::ReadNumber() {
    return FromBigEndian<T>(Read(sizeof(T)).first<sizeof(T)>());
}

PackValue Reader::ReadValue(int depth) {
    if (++_values > kMaxValues)
        throw DataError(fmt::format("More than {} values in one MessagePack value.", kMaxValues));
    const auto lead = ReadNumber<uint8_t>();
    if (const auto number = static_cast<int8_t>(lead); number >= kMinFixInt) return Signed(number);
    if (lead < kFixArray) return ReadMap(lead - kFixMap, depth);
    if (lead < kFixStr) return ReadArray(lead - kFixArray, depth);
    if (lead < kNil) return ReadString(lead - kFixStr);
    switch (lead) {
        case kNil: return PackValue::Null();
        case kFalse: return PackValue::Holding(false);
        case kTrue: return PackValue::Holding(true);
        case kBin8: return ReadBinary(ReadNumber<uint8_t>());
        case kBin16: return ReadBinary(ReadNumber<uint16_t>());
        case kBin32: return ReadBinary(ReadNumber<uint32_t>());
        case kFloat32: return PackValue::Holding(ReadNumber<float>());
        case kFloat64: return PackValue::Holding(ReadNumber<double>());
        case kUInt8: return PackValue::From(ReadNumber<uint8_t>());
        case kUInt16: return PackValue::From(ReadNumber<uint16_t>());
        case kUInt32: return PackValue::From(ReadNumber<uint32_t>());
        case kUInt64: return PackValue::From(ReadNumber<uint64_t>());
        case kInt8: return Signed(ReadNumber<int8_t>());
        case kInt16: return Signed(ReadNumber<int16_t>());
        case kInt32: return Signed(ReadNumber<int32_t>());
        case kInt64: return Signed(ReadNumber<int64_t>());
        case kStr8: return ReadString(ReadNumber<uint8_t>());
        case kStr16: return ReadString(ReadNumber<uint16_t>());
        case kStr32: return ReadString(ReadNumber<uint32_t>());
        case kArray16: return ReadArray(ReadNumber<uint16_t>(), depth);
        case kArray32: return ReadArray(ReadNumber<uint32_t>(), depth);
        case kMap16: return ReadMap(ReadNumber<uint16_t>(), depth);
        case kMap32: return ReadMap(ReadNumber<uint32_t>(), depth);
        default: throw DataError(fmt::format("No family has the lead byte 0x{:02X}.", lead));
    }
}

PackValue Reader::ReadString(size_t length) {
    return RepairUtf8(AsText(Read(length)));
}

PackValue Reader::ReadBinary(size_t length) {
    const ByteSpan bytes = Read(length);
    return PackValue::From(Bytes(bytes.begin(), bytes.end()));
}

PackValue Reader::ReadArray(size_t count, int depth) {
    CheckDepth(depth);
    PackArray array;
    for (size_t i = 0; i < count; ++i) array.Add(ReadValue(depth + 1));
    return array;
}

PackValue Reader::ReadMap(size_t count, int depth) {
    CheckDepth(depth);
    PackMap map;
    for (size_t i = 0; i < count; ++i) {
        PackValue key = ReadValue(depth + 1);
        map.Add(std::move(key), ReadValue(depth + 1));
    }
    return map;
}

}  // namespace pipfort::msgpack
