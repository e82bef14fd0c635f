#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace engine {

/// Turns SDL's events into ours for `Input::push`: the window module keeps one, tells it the window's
/// size, and passes every event it pumps.
class SdlInputTranslator {
public:
    /// Window size in pixels and pixels per SDL point (above 1 on high-density screens): touches
    /// arrive as fractions of the window, mouse positions in points.
    void setWindow(Vector2 pixels, float pixelsPerPoint);
    /// The input event for `event`; empty for everything else, key repeats, and the mouse events SDL
    /// makes up from touches (the touch itself comes through).
    std::optional<InputEvent> translate(const SDL_Event& event) const;
    /// Our key for an SDL keycode; Key::Unknown for keys the game does not read. The phone's back key
    /// reads as Escape.
    static Key key(std::int32_t sdlKeycode);

private:
    Vector2 pixels_{1280.0f, 720.0f};
    float pixelsPerPoint_ = 1.0f;
};

} // namespace engine
