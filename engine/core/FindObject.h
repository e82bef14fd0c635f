#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

#include <vector>

namespace engine {

namespace detail {
template <class T, class Fn>
bool visitComponents(const Entity& go, bool includeInactive, Fn& fn) {
    if ((!includeInactive && !go.activeInHierarchy()) || go.destroyPending()) {
        return false;
    }
    for (T* t : go.getComponents<T>()) {
        if (fn(*t)) {
            return true;
        }
    }
    for (const auto& ch : go.children()) {
        if (visitComponents<T>(*ch, includeInactive, fn)) {
            return true;
        }
    }
    return false;
}

template <class T, class Fn>
void visitLoaded(bool includeInactive, Fn fn) {
    for (Scene* s : Engine::current().scenes().loadedScenes()) {
        for (const auto& r : s->roots()) {
            if (visitComponents<T>(*r, includeInactive, fn)) {
                return;
            }
        }
    }
}
} // namespace detail

/// First component of type T on an active object of the loaded scenes (active scene first), or null.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::visitLoaded<T>(includeInactive, [&](T& t) {
        found = &t;
        return true;
    });
    return found;
}

/// Every component of type T on active objects of the loaded scenes.
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::visitLoaded<T>(includeInactive, [&](T& t) {
        out.push_back(&t);
        return false;
    });
    return out;
}

} // namespace engine
