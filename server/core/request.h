// One request and the answer being built for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/expando_object.h"

namespace pipfort::server {

class Session;

class Request {
public:
    Request(Session& session, Record fields);

    Session& From() const { return _session; }
    int UserId() const;

    // Each refuses with "paramsWrong" unless the field is there and is of exactly that kind.
    int Int(std::string_view key) const;
    int IntBetween(std::string_view key, int least, int most) const;
    bool Flag(std::string_view key) const;
    const std::string& Text(std::string_view key) const;
    std::vector<int> Ints(std::string_view key) const;
    std::vector<std::string> Texts(std::string_view key) const;
    bool Has(std::string_view key) const;

    // Adds a field to the answer; a refusal drops it.
    void Answer(std::string_view key, Value value);

    // Copies a text field of the request into the answer, refused or not.
    void Echo(std::string_view key);

    // Adds an entry to the answer's "serverNotify" list.
    void Notify(std::string_view type, const Record& fields);

    const Record& Answered() const { return _answered; }
    const Record& Echoed() const { return _echoed; }

private:
    Session& _session;
    Record _fields;
    Record _answered = MakeRecord();
    Record _echoed = MakeRecord();
};

}  // namespace pipfort::server
