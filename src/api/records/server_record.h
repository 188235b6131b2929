// What every typed server record shares: it reads itself from a map, field by field under the fields' own
// names, and can write itself back. A new record is also listed in server_record.cpp.
#pragma once

#include "api/declared_fields.h"
#include "data/i_expando_object_convertable.h"

namespace pipfort {

template <class Self>
class ServerRecord : public IExpandoObjectConvertable {
public:
    // Read from no map: its texts are unset and its lists missing, although both look empty.
    bool IsAbsent() const { return _isAbsent; }

    Record ConvertToExpandoObject() const override;

protected:
    // A scalar that is missing or does not convert reads as zero. A list element of the wrong kind throws
    // MalformedMessage.
    void Read(const Record& map);

private:
    bool _isAbsent = false;
};

}  // namespace pipfort

#define PIPFORT_RECORD(Name, ...)      \
    Name() = default;                  \
    explicit Name(const Record& map) { \
        Read(map);                     \
    }                                  \
    PIPFORT_FIELDS(__VA_ARGS__)
