/*
 * Passes the communicator on; the modules are built in the class itself.
 */
#include "api/parlo_api.h"

namespace pipfort {

ParloApi::ParloApi(Ref<ParloCommunicator> communicator) : ParloApiBase(communicator) {}

}  // namespace pipfort
