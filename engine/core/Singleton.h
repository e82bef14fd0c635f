#pragma once

#include "engine/core/Component.h"
#include "engine/core/FindObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// Base of a scene controller with one instance: `Instance()` returns the registered object, finding
/// (and registering) the first one in the loaded scenes when none is registered or it was destroyed.
template <class T>
class Singleton : public Component {
public:
    /// The live instance, or null when the loaded scenes have none.
    static T* Instance() {
        if (T* t = instance_.get()) {
            return t;
        }
        T* found = findObjectOfType<T>();
        instance_ = found;
        return found;
    }

protected:
    /// Registers `self` as the instance (a controller does this in Awake).
    static void registerInstance(T* self) { instance_ = self; }

private:
    static inline Ref<T> instance_;
};

} // namespace engine
