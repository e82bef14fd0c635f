/*
 * Stores scripted events in a queue of frames that takeFrame empties from the front, one frame per
 * call. Each action goes through add into the frame at cursor_, counted from the front, and
 * returns the object so that calls can be chained.
 */
#include "engine/input/ScriptedInput.h"

#include <utility>

namespace engine {

ScriptedInput& ScriptedInput::add(InputEvent e) {
    // Frames skipped by wait are created here as empty ones: with nothing queued and the cursor at
    // 2, three frames are added and the event goes into the last.
    while (frames_.size() <= cursor_) {
        frames_.emplace_back();
    }
    frames_[cursor_].push_back(std::move(e));
    return *this;
}

ScriptedInput& ScriptedInput::wait(int frames) {
    // Negative counts are treated as 0, so the cursor cannot move back.
    cursor_ += static_cast<std::size_t>(frames > 0 ? frames : 0);
    return *this;
}

ScriptedInput& ScriptedInput::pressButton(const std::string& name) {
    return holdButton(name).releaseButton(name);
}

ScriptedInput& ScriptedInput::holdButton(const std::string& name) {
    return add(InputEvent::buttonDown(name));
}

ScriptedInput& ScriptedInput::releaseButton(const std::string& name) {
    return add(InputEvent::buttonUp(name));
}

ScriptedInput& ScriptedInput::touchDown(std::int64_t finger, Vector2 at) {
    return add(InputEvent::touch(InputEvent::Type::TouchDown, finger, at));
}

ScriptedInput& ScriptedInput::touchMove(std::int64_t finger, Vector2 at) {
    return add(InputEvent::touch(InputEvent::Type::TouchMove, finger, at));
}

ScriptedInput& ScriptedInput::touchUp(std::int64_t finger, Vector2 at) {
    return add(InputEvent::touch(InputEvent::Type::TouchUp, finger, at));
}

ScriptedInput& ScriptedInput::tap(Vector2 at, std::int64_t finger) {
    return touchDown(finger, at).touchUp(finger, at);
}

ScriptedInput& ScriptedInput::pressKey(Key key) {
    return holdKey(key).releaseKey(key);
}

ScriptedInput& ScriptedInput::holdKey(Key key) {
    return add(InputEvent::keyDown(key));
}

ScriptedInput& ScriptedInput::releaseKey(Key key) {
    return add(InputEvent::keyUp(key));
}

ScriptedInput& ScriptedInput::mouseMove(Vector2 at) {
    return add(InputEvent::mouseMove(at));
}

ScriptedInput& ScriptedInput::mouseDown(MouseButton button) {
    return add(InputEvent::mouseDown(button));
}

ScriptedInput& ScriptedInput::mouseUp(MouseButton button) {
    return add(InputEvent::mouseUp(button));
}

ScriptedInput& ScriptedInput::click(Vector2 at) {
    return mouseMove(at).mouseDown().mouseUp();
}

void ScriptedInput::clear() {
    frames_.clear();
    cursor_ = 0;
}

std::vector<InputEvent> ScriptedInput::takeFrame() {
    if (frames_.empty()) {
        return {};
    }
    std::vector<InputEvent> due = std::move(frames_.front());
    frames_.pop_front();
    // The cursor counts from the front, so it drops by one to stay on the same frame; at 0 it
    // stays there and now means the following frame.
    cursor_ = cursor_ > 0 ? cursor_ - 1 : 0;
    return due;
}

} // namespace engine
