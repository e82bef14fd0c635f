/*
 * Keeps event callbacks in one list and, for each name Animator::step hands over, runs the
 * matching ones whose owner is alive.
 */
#include "engine/anim/AnimationEventHandlers.h"

#include "engine/anim/AnimatorWarnings.h"
#include "engine/core/Component.h"

#include <utility>

namespace engine {

void AnimationEventHandlers::bind(std::string name, Component& owner, std::function<void()> handler) {
    handlers_.push_back({std::move(name), Ref<Component>(&owner), std::move(handler)});
}

void AnimationEventHandlers::unbind(const Component& owner) {
    std::erase_if(handlers_, [&owner](const Handler& h) { return h.owner.get() == &owner; });
}

void AnimationEventHandlers::dispatch(const std::string& name, std::string_view animatorName,
                                      AnimatorWarnings& warnings) {
    // Dead owners are dropped before the loop, as erasing inside it would shift the indices.
    std::erase_if(handlers_, [](const Handler& h) { return !h.owner; });
    bool handled = false;
    // By index with a copy of the callback: a handler may bind or unbind others while it runs.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        // The size is read again each round, so a handler bound to this name by a running one
        // still gets this event. If every match is skipped, the event is logged as unhandled.
        if (handlers_[i].name == name && handlers_[i].owner && !handlers_[i].owner->destroyPending()) {
            handled = true;
            const std::function<void()> fn = handlers_[i].fn;
            fn();
        }
    }
    if (!handled) {
        warnings.warn("event:" + name,
                      "Animator on '" + std::string(animatorName) + "': no handler for event '" + name + "'");
    }
}

} // namespace engine
