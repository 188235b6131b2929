// The one public chat channel, on the service endpoint. Its recent lines and the mutes are stored.
#pragma once

#include <set>
#include <string>

#include "server/context.h"
#include "server/core/session.h"

namespace pipfort::server {

class Request;

class Chat {
public:
    Chat(Endpoint& service, Context& context);

private:
    void Join(Request& request);
    void Last(Request& request);
    void Say(Request& request);
    void Mute(Request& request);

    void RequireMember(const Request& request) const;
    bool IsModerator(int userId) const;
    int MuteTimeLeft(int userId) const;
    // A line without a sender's profile is the system's.
    void Post(const std::string& senderProfile, const std::string& line);

    Endpoint& _service;
    Context& _context;
    std::set<Session::Id> _members;
};

}  // namespace pipfort::server
