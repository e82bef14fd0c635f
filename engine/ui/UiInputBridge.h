#pragma once

namespace engine {

class EventSystem;
class Input;

/// Hands the frame's touches (the mouse acting as finger 0) and typed keys from the input module to the
/// UI's event system.
class UiInputBridge {
public:
    /// Sends every touch of this frame as a pointer sample, and letters, digits, space, Backspace,
    /// Enter and Escape pressed this frame to the focused element.
    static void feed(const Input& input, EventSystem& events, float screenHeight);
};

} // namespace engine
