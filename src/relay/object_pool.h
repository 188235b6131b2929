// Where the realtime client gets the objects that it instantiates over the network, and returns them.
#pragma once

#include <string>

namespace pipfort {
class Object;
}

namespace pipfort::relay {

class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    // An inactive object for a template name, or null. The name may come from a peer. The client adds a
    // NetworkView if the object has none, and activates it. The flag is NetworkView::IsCreatedLocally.
    virtual Object* Instantiate(const std::string& templateName, bool isCreatedLocally) = 0;
    virtual void Destroy(Object& object) = 0;
};

}  // namespace pipfort::relay
