#pragma once

#include "engine/core/EngineModule.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <bitset>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The frame's input: touches, mouse, keys and named on-screen buttons. A window pushes device events
/// (`push`), a script queues them ahead (`script`); both are applied in `pollInput`, so every "this
/// frame" edge belongs to one engine frame. Add this module after the window module that feeds it.
class Input : public EngineModule {
public:
    /// "Mouse X"/"Mouse Y" per pixel of pointer movement in a frame.
    static constexpr float kAxisPerPixel = 0.1f;

    /// The input module of the running engine, or null.
    static Input* current();

    /// Queues a device event for the next frame.
    void push(InputEvent event);
    /// Queues the release of everything held (keys, buttons, mouse) and cancels every touch, as when
    /// the window loses focus.
    void releaseAll();
    /// Input written ahead for tests and the autopilot.
    ScriptedInput& script() { return script_; }

    /// Frame step 1: takes this frame's scripted events, then applies the queue up to the first event
    /// that would undo an edge already seen this frame; the rest waits for the next frame.
    void pollInput() override;

    /// Fingers down (and those lifted this frame). With no real touch, the held left mouse button acts
    /// as finger 0 unless `setMouseActsAsTouch(false)`.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch `index` of this frame, 0 ≤ index < touchCount().
    const Touch& touch(int index) const;
    /// Every touch of this frame.
    std::span<const Touch> touches() const { return touches_; }
    /// Whether the mouse stands in for a finger when no real touch is present (default on).
    void setMouseActsAsTouch(bool on) { mouseActsAsTouch_ = on; }

    /// Mouse buttons: held now, went down this frame, came up this frame.
    bool mouseButtonHeld(MouseButton b) const { return mouseHeld_[index(b)]; }
    bool mouseButtonPressed(MouseButton b) const { return mousePressed_[index(b)]; }
    bool mouseButtonReleased(MouseButton b) const { return mouseReleased_[index(b)]; }
    /// Pointer position in screen pixels, y up from the bottom (as camera screen points).
    Vector2 mousePosition() const { return mousePosition_; }
    /// Pointer movement this frame: "Mouse X" (right positive) and "Mouse Y" (up positive), each
    /// kAxisPerPixel per pixel, from the first real touch when there is one, else the mouse. Any other
    /// name is a programmer error.
    float axis(std::string_view name) const;

    /// Keys: held now, went down this frame, came up this frame.
    bool keyHeld(Key k) const { return keysHeld_[index(k)]; }
    bool keyPressed(Key k) const { return keysPressed_[index(k)]; }
    bool keyReleased(Key k) const { return keysReleased_[index(k)]; }

    /// Lets `key` press the named on-screen button (several keys may press one button).
    void bindKey(Key key, std::string button);
    /// Removes the key's binding.
    void unbindKey(Key key);
    /// Named buttons, pressed by a bound key or a script: held now, went down this frame, came up this
    /// frame. Unknown names read as not held.
    bool buttonHeld(std::string_view name) const;
    bool buttonPressed(std::string_view name) const;
    bool buttonReleased(std::string_view name) const;

private:
    struct Finger {
        std::int64_t source = 0;
        Touch touch;
        Vector2 lastFrame;
        bool edge = false;
    };
    struct Button {
        bool scripted = false;
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool edge = false;
    };

    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }
    void beginFrame();
    bool conflicts(const InputEvent& e) const;
    void apply(const InputEvent& e);
    void applyTouch(const InputEvent& e);
    const Finger* finger(std::int64_t source) const;
    Finger* finger(std::int64_t source);
    int freeFingerId() const;
    void buildTouches();
    void updateButtons();

    std::deque<InputEvent> queue_;
    ScriptedInput script_;

    std::bitset<kKeyCount> keysHeld_;
    std::bitset<kKeyCount> keysPressed_;
    std::bitset<kKeyCount> keysReleased_;
    std::bitset<static_cast<std::size_t>(MouseButton::Count)> mouseHeld_;
    std::bitset<static_cast<std::size_t>(MouseButton::Count)> mousePressed_;
    std::bitset<static_cast<std::size_t>(MouseButton::Count)> mouseReleased_;
    Vector2 mousePosition_;
    Vector2 mouseLastFrame_;
    bool mouseActsAsTouch_ = true;

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::map<Key, std::string> bindings_;
    std::map<std::string, Button, std::less<>> buttons_;
};

} // namespace engine
