/*
 * Builds requests as records, sends them over the session or the service connection, and wraps
 * each answer or push in a Reply. An Operation fills its record first, and SendAndHandle then
 * picks the request factory by channel. Answers and pushes meet in Reply, whose Field lookup hides
 * where the channel keeps its values from the typed reads in the header's templates.
 */
#include "api/modules/operation.h"

#include "net/service/parlo_service_communicator.h"
#include "net/service/parlo_service_request.h"
#include "net/session/parlo_api_base.h"
#include "net/session/parlo_communicator.h"
#include "net/session/parlo_communicator_request.h"

namespace pipfort {

Reply::Reply(Channel channel, Record message) : _channel(channel), _message(std::move(message)) {
    // An incoming session message has its type under "type", although a request on that channel
    // sends it under "messageType".
    if (_message) _type = _message->SafeGetString(channel == Channel::Service ? "t" : "type");
}

const Value& Reply::Field(std::string_view key) const {
    // On the service channel the error code stands beside "data", so a reply without that record
    // can still deliver it.
    if (_channel == Channel::Session || key == "errorCode") return _message->Get(key);
    const Record data = _message->GetRecord("data");
    if (!data) throw MalformedMessage("data");
    return data->Get(key);
}

Value Reply::ParseEach(std::string_view key) const {
    const List records = MakeList();
    // A field that yields no list leaves the result empty instead of failing the message.
    if (const List texts = Field(key).AsList()) {
        for (const Value& text : *texts) records->push_back(Parse(text, key));
    }
    return records;
}

Value Reply::Parse(const Value& text, std::string_view key) {
    return ExpandoObject::FromJSONString(ReadExact<std::string>(text, key));
}

Operation::Operation(ParloApiBase& api, Channel channel, std::string_view type, Fields fields)
    : _api(api),
      _channel(channel),
      _request(MakeRecord({{channel == Channel::Service ? "t" : "messageType", type}})) {
    for (const auto& [key, value] : fields) _request->Set(key, value);
}

Operation Operation::OnSession(ParloApiBase& api, std::string_view type, Fields fields) {
    return {api, Channel::Session, type, fields};
}

Operation Operation::OnService(ParloApiBase& api, std::string_view type, Fields fields) {
    return {api, Channel::Service, type, fields};
}

Operation Operation::Action(ParloApiBase& api, std::string_view type, std::string_view actionID,
                            Fields fields) {
    Operation operation = OnSession(api, type, fields);
    operation._request->Set("actionID", actionID);
    return operation;
}

Operation& Operation::WithOptional(Fields fields) {
    for (const auto& [key, value] : fields) {
        const bool isEmpty = value.IsNull() || value == Value(0) || value == Value(false);
        if (!isEmpty) _request->Set(key, value);
    }
    return *this;
}

bool Operation::Send(ErrorCodeCallback callback) const {
    // Passing the key selects the template overload; without it this method would call itself
    // without end.
    return Send(std::move(callback), "errorCode");
}

bool Operation::SendAndHandle(std::function<void(const Reply&)> handler) const {
    const auto send = [&](const auto& request) {
        // Without a request the handler is dropped unused, and the false result goes back to the
        // module's caller.
        if (!request) return false;
        request->Request([channel = _channel, handler = std::move(handler)](const Record& answer) {
            handler(Reply(channel, answer));
        });
        return true;
    };
    return _channel == Channel::Service ? send(_api.CreateServiceRequest(_request))
                                        : send(_api.CreateRequest(_request));
}

void ListenForPushes(ParloApiBase& api, Channel channel, const ApiModule& module,
                     std::function<void(const Reply&)> handler) {
    const auto communicator = api.Communicator();
    // The subscription is tried once, so a module built before its communicator exists receives no
    // pushes.
    if (!communicator) return;
    // The trailing pack swallows whatever else an event passes, which lets one lambda serve both
    // events.
    auto receive = [channel, handler = std::move(handler)](const Record& message, auto...) {
        handler(Reply(channel, message));
    };
    if (channel == Channel::Session) {
        communicator->MessageReceived.Subscribe(&module, std::move(receive));
    } else if (const auto service = communicator->ServiceCommunicator()) {
        service->MessageReceived.Subscribe(&module, std::move(receive));
    }
}

}  // namespace pipfort
