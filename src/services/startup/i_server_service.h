// The connection to the game server, its typed API and the static tables. All three are absent before the
// first connection and replaced at every reconnect: keep the shared pointer for as long as a row is needed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/container/disposable.h"
#include "engine/base/ref.h"

namespace pipfort {

class ParloApi;
class ParloCommunicator;
class ParloTables;

class IServerService : public IDisposable {
public:
    // What the server's time stamps count from, in UTC milliseconds.
    virtual std::int64_t UnixEpoch() const = 0;

    virtual Ref<ParloCommunicator> Server() const = 0;
    virtual std::shared_ptr<ParloApi> Api() const = 0;
    virtual std::shared_ptr<const ParloTables> Tables() const = 0;

    // True from the first lost connection of this run.
    virtual bool IsReconnect() const = 0;
    virtual void SetIsReconnect(bool isReconnect) = 0;
    // Nothing until the first answer to a login.
    virtual std::optional<std::string> ConnectionID() const = 0;

    // The type must have a row in TowersTypes.
    virtual int GetRarityByDiceId(int diceInd) const = 0;
};

}  // namespace pipfort
