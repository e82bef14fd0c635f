#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace engine {

/// For objects that live for the whole process: registers `self` in `instance` and keeps its object
/// across scene loads, or, when another one is registered already, destroys `self`'s object. True when
/// `self` is the one kept. Call it from Awake.
template <class T>
bool keepFirst(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        destroy(&self.entity());
        return false;
    }
    instance = &self;
    keepAcrossScenes(&self.entity());
    return true;
}

} // namespace engine
