/*
 * Compares the variable's key with each declared field name, so the matching field's own type
 * picks the reader.
 */
#include "api/modules/game_variables.h"

#include "api/field_reading.h"
#include "api/records/player_records.h"

namespace pipfort {

void GameVariables::Store(const GameVariable& variable) {
    VisitFields(*this, [&]<class T>(const char* key, T& field) {
        if (variable.key == key) field = ReadExact<T>(variable.val, key);
    });
}

}  // namespace pipfort
