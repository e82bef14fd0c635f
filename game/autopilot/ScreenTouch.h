#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Button;
class Entity;
class ScriptedInput;
} // namespace engine

namespace game {

/// How the autopilots touch the screen: fingers through the input's script, on what shows there, as a
/// player's would.
class ScreenTouch {
public:
    /// The running input's script, or null without an input module.
    static engine::ScriptedInput* script();
    /// The object exists and shows in the scene.
    static bool shown(const engine::Entity* o);
    static bool shown(const engine::Ref<engine::Entity>& o) { return shown(o.get()); }
    /// Where a UI element covers the screen, in pixels (y up); false when it does not show.
    static bool screenRect(const engine::Entity* o, engine::Rect& out);
    /// The centre of a UI element on the screen, in pixels; false when it does not show.
    static bool centreOf(const engine::Entity* o, engine::Vector2& at);
    /// A finger down and up again on a button, when it shows on the screen and takes taps.
    static bool tap(const engine::Button* button, std::int64_t finger);
    /// The button on the object named `name` under `under` (anywhere shown when null), or null.
    static const engine::Button* buttonNamed(const engine::Entity* under, std::string_view name);
    /// The first button that shows and takes taps under `panel`, or null.
    static const engine::Button* firstButtonIn(const engine::Entity* panel);
};

} // namespace game
