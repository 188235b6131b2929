// The one component of its type, on an object that is made on first use and lasts for the rest of the run.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pipfort {

template <class T>
class RunInstance {
public:
    // Null before the first Get.
    static T* Find() { return _instance.Get(); }

    static T& Get(const char* objectName) {
        if (!_instance) {
            Object& object = Object::Create(objectName);
            object.MakePersistent();
            _instance = object.Add<T>();
        }
        return *_instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace pipfort
