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
    /// Kinds of happening.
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

    /// What happened.
    Type type = Type::KeyDown;
    /// The key of key events.
    Key key = Key::Unknown;
    /// The button of mouse button events.
    MouseButton mouseButton = MouseButton::Left;
    /// The source's id of the finger (any number, e.g. SDL's finger id).
    std::int64_t finger = 0;
    /// Screen pixels, y up from the bottom, for mouse and touch events.
    Vector2 position;
    /// Named button for button events.
    std::string button;

    /// A key went down.
    static InputEvent keyDown(Key k) { return InputEvent{Type::KeyDown, k, {}, 0, {}, {}}; }
    /// A key came up.
    static InputEvent keyUp(Key k) { return InputEvent{Type::KeyUp, k, {}, 0, {}, {}}; }
    /// The pointer moved to `at`.
    static InputEvent mouseMove(Vector2 at) { return InputEvent{Type::MouseMove, {}, {}, 0, at, {}}; }
    /// A mouse button went down.
    static InputEvent mouseDown(MouseButton b) { return InputEvent{Type::MouseDown, {}, b, 0, {}, {}}; }
    /// A mouse button came up.
    static InputEvent mouseUp(MouseButton b) { return InputEvent{Type::MouseUp, {}, b, 0, {}, {}}; }
    /// A finger went down, moved, lifted or was cancelled (`t` is one of the Touch types).
    static InputEvent touch(Type t, std::int64_t finger, Vector2 at) {
        return InputEvent{t, {}, {}, finger, at, {}};
    }
    /// A script pressed a named button.
    static InputEvent buttonDown(std::string name) {
        return InputEvent{Type::ButtonDown, {}, {}, 0, {}, std::move(name)};
    }
    /// A script let go of a named button.
    static InputEvent buttonUp(std::string name) {
        return InputEvent{Type::ButtonUp, {}, {}, 0, {}, std::move(name)};
    }
};

} // namespace engine
