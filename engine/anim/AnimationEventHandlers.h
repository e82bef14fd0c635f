#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorWarnings;
class Component;

/// The callbacks clip events reach, by event name. Each handler belongs to a component: it is skipped once
/// that component is due to be destroyed and dropped when it is, so a handler never runs on a dead object.
class AnimationEventHandlers {
public:
    /// Runs `handler` whenever an event named `name` fires; several handlers may share a name.
    void bind(std::string name, Component& owner, std::function<void()> handler);
    /// Drops every handler `owner` bound.
    void unbind(const Component& owner);
    /// Runs the handlers bound to `name`, in binding order; an event nobody handles is logged once.
    void dispatch(const std::string& name, std::string_view animatorName, AnimatorWarnings& warnings);

private:
    struct Handler {
        std::string name;
        Ref<Component> owner;
        std::function<void()> fn;
    };
    std::vector<Handler> handlers_;
};

} // namespace engine
