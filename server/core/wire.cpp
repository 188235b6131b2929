/*
 * Translates between bytes and envelopes in two formats, each offered as a Wire of plain
 * functions, so that a caller needs no knowledge of the format. Decoders turn a DataError into an
 * empty result. The Haxe form lays the fields flat beside type and error code, while the
 * MessagePack form nests them under "data".
 */
#include "server/core/wire.h"

#include "data/data_error.h"
#include "data/expando_object.h"
#include "data/haxe_unserializer.h"
#include "data/pack_array.h"
#include "data/pack_map.h"
#include "data/session_frame.h"

namespace pipfort::server {
namespace {

std::optional<Envelope> DecodeHaxe(std::string_view bytes) {
    try {
        const Record fields = HaxeUnserializer::Run(bytes).AsRecord();
        if (!fields) return std::nullopt;
        // A missing or non-text type becomes "" and still makes an envelope. The fields keep
        // "messageType" and "_requestID" too.
        const std::string* type = fields->Get("messageType").If<std::string>();
        return Envelope{type ? *type : "", fields->Get("_requestID").To<int>(), fields};
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string EncodeHaxe(const Envelope& envelope, std::string_view errorCode, std::uint64_t connectionId) {
    const Record message = MakeRecord({{"type", envelope.type}, {"errorCode", errorCode}});
    // The order decides who wins when names clash: a field replaces "type" or "errorCode", but the
    // two ids set below replace a field. The fields must not be null, hence the empty record that
    // a push without fields carries.
    for (const auto& [key, value] : *envelope.fields) message->Set(key, value);
    if (envelope.requestId) message->Set("_requestID", *envelope.requestId);
    message->Set("_connectionID", std::to_string(connectionId));
    return std::string(AsText(EncodeSessionFrame(message)));
}

// Converts depth first, so {"a": [1, 2]} becomes a map holding an array of two plain values. A
// record or list that contained itself would never end.
PackValue ToPack(const Value& value) {
    if (const Record record = value.AsRecord()) {
        PackMap map;
        for (const auto& [key, field] : *record) map.Add(key, ToPack(field));
        return map;
    }
    if (const List list = value.AsList()) {
        PackArray array;
        for (const Value& element : *list) array.Add(ToPack(element));
        return array;
    }
    return PackValue::From(value);
}

std::optional<Envelope> DecodePack(std::string_view bytes) {
    try {
        const PackMap message = PackValue::ParseFromBytes(AsBytes(bytes)).AsMap();
        Envelope envelope{.fields = MakeRecord()};
        if (const PackValue* type = message.Find("t")) envelope.type = type->To<std::string>();
        // Unlike in the Haxe form, the id stays unset when it is absent.
        if (const PackValue* id = message.Find("id")) envelope.requestId = id->To<int>();
        // The service channel's requests hold only plain values.
        if (const PackValue* data = message.Find("data"); data && data->ValueType() == PackType::Map) {
            for (const auto& [key, value] : data->AsMap()) {
                envelope.fields->Set(key.To<std::string>(), value.Value());
            }
        }
        return envelope;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// The connection id has no place in this format; the parameter is there to fit Wire::encode.
std::string EncodePack(const Envelope& envelope, std::string_view errorCode, std::uint64_t) {
    const Record message = MakeRecord({{"t", envelope.type}, {"errorCode", errorCode}});
    if (envelope.requestId) message->Set("id", *envelope.requestId);
    message->Set("data", envelope.fields);
    return std::string(AsText(ToPack(message).EncodeToBytes()));
}

}  // namespace

const Wire kSessionWire{DecodeHaxe, EncodeHaxe, "clientKey"};
const Wire kServiceWire{DecodePack, EncodePack, "ckey"};

}  // namespace pipfort::server
