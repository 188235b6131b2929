/*
 * Reads typed fields out of a request and gathers the answer in two records. The readers go
 * through Exactly, which throws a refusal instead of converting, so an operation can use the
 * result unchecked. Answer and Notify write to one record; Echo writes to a second as well, which
 * is kept apart for refusals.
 */
#include "server/core/request.h"

#include "server/core/refusal.h"
#include "server/core/session.h"

namespace pipfort::server {
namespace {

// The reference points into the given value, so it must not outlive the record that holds it.
template <class T>
const T& Exactly(const Value& value) {
    Require(value.Is<T>(), kParamsWrong);
    return *value.If<T>();
}

// One element of another kind refuses the whole list; an empty list passes.
template <class T>
std::vector<T> ListOfExactly(const Value& value) {
    std::vector<T> elements;
    for (const Value& element : *Exactly<List>(value)) elements.push_back(Exactly<T>(element));
    return elements;
}

}  // namespace

Request::Request(Session& session, Record fields) : _session(session), _fields(std::move(fields)) {}

int Request::UserId() const {
    return _session.UserId();
}

int Request::Int(std::string_view key) const {
    return Exactly<int>(_fields->Get(key));
}

int Request::IntBetween(std::string_view key, int least, int most) const {
    const int number = Int(key);
    Require(number >= least && number <= most, kParamsWrong);
    return number;
}

bool Request::Flag(std::string_view key) const {
    return Exactly<bool>(_fields->Get(key));
}

const std::string& Request::Text(std::string_view key) const {
    return Exactly<std::string>(_fields->Get(key));
}

std::vector<int> Request::Ints(std::string_view key) const {
    return ListOfExactly<int>(_fields->Get(key));
}

std::vector<std::string> Request::Texts(std::string_view key) const {
    return ListOfExactly<std::string>(_fields->Get(key));
}

// A field that is there but null counts as missing.
bool Request::Has(std::string_view key) const {
    return !_fields->Get(key).IsNull();
}

void Request::Answer(std::string_view key, Value value) {
    _answered->Set(key, std::move(value));
}

// Anything but text is skipped without a refusal, so this can run before the field has been
// checked.
void Request::Echo(std::string_view key) {
    const Value& value = _fields->Get(key);
    if (!value.Is<std::string>()) return;
    _answered->Set(key, value);
    _echoed->Set(key, value);
}

void Request::Notify(std::string_view type, const Record& fields) {
    // Some of the client's listeners read the one spelling and some the other.
    const Record entry = MakeRecord({{"_type", type}, {"type", type}});
    // These come after the two type fields and replace them if they bear the same name. The record
    // must not be null.
    for (const auto& [key, value] : *fields) entry->Set(key, value);

    if (!_answered->ContainsKey("serverNotify")) _answered->Set("serverNotify", MakeList());
    _answered->GetList("serverNotify")->emplace_back(entry);
}

}  // namespace pipfort::server
