/*
 * Passes the communicator on; the two modules build themselves.
 */
#include "api/parlo_api_room.h"

namespace pipfort {

ParloApiRoom::ParloApiRoom(Ref<ParloCommunicator> communicator) : ParloApiBase(communicator) {}

}  // namespace pipfort
