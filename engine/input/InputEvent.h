#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace engine {

/// Mouse buttons.
enum class MouseButton {
    Left,
    Right,
    Middle,
    /// Number of buttons; not a button.
    Count,
};

/// One raw input happening, as a window, a script or a test hands it to `Input`.
struct InputEvent {
    /// What happened.
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        /// A named on-screen button pressed or let go by a script.
        ButtonDown,
        ButtonUp,
    };

    Type type = Type::KeyDown;
    Key key = Key::Unknown;
    MouseButton mouseButton = MouseButton::Left;
    /// The source's id of the finger (any number, e.g. SDL's finger id).
    std::int64_t finger = 0;
    /// Pixels, y from the top, for mouse and touch events.
    Vector2 position;
    /// Named button for button events.
    std::string button;

    /// Event factories.
    static InputEvent keyDown(Key k) { return InputEvent{Type::KeyDown, k, {}, 0, {}, {}}; }
    static InputEvent keyUp(Key k) { return InputEvent{Type::KeyUp, k, {}, 0, {}, {}}; }
    static InputEvent mouseMove(Vector2 at) { return InputEvent{Type::MouseMove, {}, {}, 0, at, {}}; }
    static InputEvent mouseDown(MouseButton b) { return InputEvent{Type::MouseDown, {}, b, 0, {}, {}}; }
    static InputEvent mouseUp(MouseButton b) { return InputEvent{Type::MouseUp, {}, b, 0, {}, {}}; }
    static InputEvent touch(Type t, std::int64_t finger, Vector2 at) {
        return InputEvent{t, {}, {}, finger, at, {}};
    }
    static InputEvent buttonDown(std::string name) {
        return InputEvent{Type::ButtonDown, {}, {}, 0, {}, std::move(name)};
    }
    static InputEvent buttonUp(std::string name) {
        return InputEvent{Type::ButtonUp, {}, {}, 0, {}, std::move(name)};
    }
};

} // namespace engine
