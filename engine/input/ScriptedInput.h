#pragma once

#include "engine/input/InputEvent.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

/// Input written ahead of time, frame by frame, for tests and the autopilot. Actions go into the frame
/// under the cursor (at first the next frame); `wait` moves the cursor on. Several edges of one control
/// in one frame spread over the following frames, so `tap` reads as Began in one frame and Ended in
/// the next.
class ScriptedInput {
public:
    /// Moves the cursor `frames` frames further on.
    ScriptedInput& wait(int frames = 1);

    /// Named on-screen buttons: pressed for one frame, held down, let go.
    ScriptedInput& pressButton(const std::string& name);
    ScriptedInput& holdButton(const std::string& name);
    ScriptedInput& releaseButton(const std::string& name);

    /// Fingers, by any id the script likes, at screen pixel positions (y up from the bottom).
    ScriptedInput& touchDown(std::int64_t finger, Vector2 at);
    ScriptedInput& touchMove(std::int64_t finger, Vector2 at);
    ScriptedInput& touchUp(std::int64_t finger, Vector2 at);
    /// A finger down and up again at `at`.
    ScriptedInput& tap(Vector2 at, std::int64_t finger = 0);

    /// Keys: pressed for one frame, held down, let go.
    ScriptedInput& pressKey(Key key);
    ScriptedInput& holdKey(Key key);
    ScriptedInput& releaseKey(Key key);

    /// The mouse: moved to a pixel position, a button down or up, or a left click at a position.
    ScriptedInput& mouseMove(Vector2 at);
    ScriptedInput& mouseDown(MouseButton button = MouseButton::Left);
    ScriptedInput& mouseUp(MouseButton button = MouseButton::Left);
    ScriptedInput& click(Vector2 at);

    /// True when nothing is queued.
    bool idle() const { return frames_.empty(); }
    /// Drops everything queued and puts the cursor back on the next frame.
    void clear();
    /// Engine side: hands out the next frame's events, in order, and moves everything one frame closer.
    std::vector<InputEvent> takeFrame();

private:
    ScriptedInput& add(InputEvent e);

    std::deque<std::vector<InputEvent>> frames_;
    std::size_t cursor_ = 0;
};

} // namespace engine
