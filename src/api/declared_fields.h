// Declares the fields of a wire structure once. PIPFORT_FIELDS((int, id), (std::string, name)) gives the
// public members, zero-initialised, and a VisitFields that hands each to a visitor under its own name, which
// is also its key on the wire. Readers and writers are visitors, and live in source files.
#pragma once

#define PIPFORT_FIELDS(...)                                     \
    PIPFORT_EACH_FIELD(PIPFORT_DECLARE_FIELD, __VA_ARGS__)      \
    template <class Self, class Visitor>                        \
    static void VisitFields(Self& self, const Visitor& visit) { \
        PIPFORT_EACH_FIELD(PIPFORT_VISIT_FIELD, __VA_ARGS__)    \
    }

namespace pipfort {

// Each field of a record, the envelope of a server answer first when the record has one.
template <class Structure, class Visitor>
void VisitDeclaredFields(Structure& record, const Visitor& visit) {
    if constexpr (requires { record.type + record.errorCode + record.actionID; }) {
        visit("type", record.type);
        visit("errorCode", record.errorCode);
        visit("actionID", record.actionID);
    }
    record.VisitFields(record, visit);
}

}  // namespace pipfort

#define PIPFORT_DECLARE_FIELD(Type, name) Type name{};
#define PIPFORT_VISIT_FIELD(Type, name) visit(#name, self.name);

// A macro cannot call itself, so each step leaves the next one for a later rescan; there are enough rescans
// for sixty-four fields.
#define PIPFORT_EACH_FIELD(apply, ...) PIPFORT_RESCAN_64(PIPFORT_FIELD_STEP(apply, __VA_ARGS__))
#define PIPFORT_FIELD_STEP(apply, field, ...) \
    apply field __VA_OPT__(PIPFORT_NEXT_FIELD_STEP PIPFORT_CALL(apply, __VA_ARGS__))
#define PIPFORT_NEXT_FIELD_STEP() PIPFORT_FIELD_STEP
#define PIPFORT_CALL ()
#define PIPFORT_RESCAN_64(...) \
    PIPFORT_RESCAN_16(PIPFORT_RESCAN_16(PIPFORT_RESCAN_16(PIPFORT_RESCAN_16(__VA_ARGS__))))
#define PIPFORT_RESCAN_16(...) \
    PIPFORT_RESCAN_4(PIPFORT_RESCAN_4(PIPFORT_RESCAN_4(PIPFORT_RESCAN_4(__VA_ARGS__))))
#define PIPFORT_RESCAN_4(...) PIPFORT_RESCAN(PIPFORT_RESCAN(PIPFORT_RESCAN(PIPFORT_RESCAN(__VA_ARGS__))))
#define PIPFORT_RESCAN(...) __VA_ARGS__
