/*
 * Writes the sync record as JSON text and reads it back. Writer visits a record's fields in turn
 * and picks a Write overload by each field's type, so lists, optionals and nested records recurse
 * into the same string. Reading goes through json_mapper, after which the list lengths are checked
 * so that callers can index every list by a mob's place in `i`.
 */
#include "mobs/sync/mob_sync_model.h"

#include <fmt/compile.h>

#include "api/json_mapper.h"

namespace pipfort {
namespace {

// The record is written twenty times a second, so straight into the text instead of through a JSON tree.
class Writer {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { text += fmt::format_int(value).c_str(); }
    void Write(float value) {
        char digits[32];
        // JSON has no infinity or NaN, so these are written as 0.
        char* end = fmt::format_to(digits, FMT_COMPILE("{}"), std::isfinite(value) ? value : 0);
        const std::string_view number(digits, end);
        text += number;
        // A whole value such as 3 is formatted as "3" and gets ".0", so it still reads as a float;
        // 0.5 and 1e+20 stay as they are.
        if (number.find_first_of(".e") == std::string_view::npos) text += ".0";
    }
    template <class T>
    void Write(const std::optional<T>& value) {
        if (value) return Write(*value);
        text += "null";
    }
    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& element : list) {
            Separate();
            Write(element);
        }
        text += ']';
    }
    void Write(const BossSkillModel& skill) { WriteFields(skill); }
    // Most of the text is effects, and mobs that walk together tend to have the same ones, or none.
    void Write(const MobSyncEffectsModel& effects) {
        // Only the effects written last are compared, so a run of equal entries is formatted once
        // and then copied. Start and length go on pointing at the first of the run.
        if (_lastEffects && *_lastEffects == effects) {
            text.append(text, _lastStart, _lastLength);
            return;
        }
        // Points into the record being written, which must therefore stay unchanged until the
        // writer is done.
        _lastEffects = &effects;
        _lastStart = text.size();
        WriteFields(effects);
        _lastLength = text.size() - _lastStart;
    }

    template <class Record>
    void WriteFields(const Record& record) {
        text += '{';
        Record::VisitFields(record, [this](std::string_view name, const auto& field) {
            Separate();
            text.append(1, '"').append(name).append("\":");
            Write(field);
        });
        text += '}';
    }

private:
    void Separate() {
        // No comma goes before the first element or field. The text is never empty here, since an
        // opening bracket has always been written before.
        if (text.back() != '[' && text.back() != '{') text += ',';
    }

    const MobSyncEffectsModel* _lastEffects = nullptr;
    std::size_t _lastStart = 0;
    std::size_t _lastLength = 0;
};

}  // namespace

std::string MobSyncModel::ToJson() const {
    Writer writer;
    writer.WriteFields(*this);
    // A member of a local variable is not moved on return unless asked.
    return std::move(writer.text);
}

std::optional<MobSyncModel> MobSyncModel::FromJson(std::string_view text) {
    auto record = json_mapper::Read<MobSyncModel>(text);
    if (!record || record->i.empty()) return std::nullopt;
    const std::size_t shortest =
        std::min({record->p.size(), record->s.size(), record->hp.size(), record->bossSkills.size(),
                  record->mobSyncEffects ? record->mobSyncEffects->size() : record->i.size()});
    // With 3 ids, a list of 2 hit points is refused, while longer lists pass. Absent effects count
    // as long enough.
    if (shortest < record->i.size()) return std::nullopt;
    return record;
}

}  // namespace pipfort
