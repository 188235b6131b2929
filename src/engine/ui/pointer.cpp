/*
 * Holds the two input events as function-local statics, made on first use.
 */
#include "engine/ui/pointer.h"

namespace pipfort {

Event<>& Input::PointerReleased() {
    static Event<> event;
    return event;
}

Event<char>& Input::KeyPressed() {
    static Event<char> event;
    return event;
}

}  // namespace pipfort
