/*
 * Builds requests for two channels, the game session and the service channel; each method checks
 * its channel first and hands back a request that the caller still has to send.
 */
#include "net/session/parlo_api_base.h"

#include "net/service/parlo_service_communicator.h"
#include "net/service/parlo_service_request.h"
#include "net/session/parlo_communicator.h"

namespace pipfort {

std::shared_ptr<ParloCommunicatorRequest> ParloApiBase::CreateRequest(Record data) const {
    if (!_communicator) return nullptr;
    // Either flag is enough: with one the request waits for the login, with the other it is kept
    // inactive until it is resent.
    const bool canWait = _communicator->AllowRequestsToWaitForLogin || _communicator->KeepOfflineRequests;
    if (!_communicator->LoggedIn() && !canWait) return nullptr;
    return _communicator->CreateRequest("", std::move(data));
}

std::shared_ptr<ParloServiceRequest> ParloApiBase::CreateServiceRequest(Record data) const {
    if (!_communicator) return nullptr;
    const Ref<ParloServiceCommunicator> service = _communicator->ServiceCommunicator();
    if (!service || !service->Ready()) return nullptr;
    auto request = service->CreateRequest();
    request->SetData(std::move(data));
    return request;
}

}  // namespace pipfort
