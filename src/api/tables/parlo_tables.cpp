/*
 * Applies each operation to the declared tables through VisitFields, so a newly declared table
 * joins in unaided.
 */
#include "api/tables/parlo_tables.h"

namespace pipfort {

void ParloTables::Load() {
    // The field's name is the argument, so renaming a field changes what is loaded.
    VisitFields(*this, [](const char* name, auto& table) { table.Load(name); });
}

bool ParloTables::Loaded() const {
    bool all = true;
    VisitFields(*this, [&](const char*, const auto& table) { all = all && table.Loaded(); });
    return all;
}

bool ParloTables::LoadingFailed() const {
    bool all = true;
    VisitFields(*this, [&](const char*, const auto& table) { all = all && table.LoadingFailed(); });
    return all;
}

}  // namespace pipfort
