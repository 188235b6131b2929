// Takes one start-up pass from the login to the main menu.
#pragma once

#include "app/container/disposable.h"

namespace pipfort {

class ILoginService : public IDisposable {
public:
    // Starts listening to the current main communicator.
    virtual void LoginInit() = 0;
};

}  // namespace pipfort
