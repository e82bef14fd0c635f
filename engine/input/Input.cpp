/*
 * Collects input events from devices and scripts in one queue and turns them, once per frame, into
 * held states and one-frame edges for keys, mouse, touches and named buttons. pollInput clears the
 * previous frame's edges, appends the script's events, applies the queue until an event conflicts
 * with an edge already set, and last derives the touch list and button states. Queries read those
 * results, so pushed events have no effect before the next pollInput.
 */
#include "engine/input/Input.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

Input* Input::current() {
    return Engine::exists() ? Engine::current().module<Input>() : nullptr;
}

void Input::push(InputEvent event) {
    queue_.push_back(std::move(event));
}

// Goes through the queue instead of clearing the state directly, so readers still see a released
// edge or a Canceled touch. Buttons held only through a bound key need no event of their own,
// since the key's release lets them go.
void Input::releaseAll() {
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (keysHeld_[k]) {
            push(InputEvent::keyUp(static_cast<Key>(k)));
        }
    }
    for (std::size_t b = 0; b < mouseHeld_.size(); ++b) {
        if (mouseHeld_[b]) {
            push(InputEvent::mouseUp(static_cast<MouseButton>(b)));
        }
    }
    for (const Finger& f : fingers_) {
        push(InputEvent::touch(InputEvent::Type::TouchCancel, f.source, f.touch.position));
    }
    for (const auto& [name, button] : buttons_) {
        if (button.scripted) {
            push(InputEvent::buttonUp(name));
        }
    }
}

void Input::pollInput() {
    beginFrame();
    for (InputEvent& e : script_.takeFrame()) {
        queue_.push_back(std::move(e));
    }
    // A control changes at most once per frame: a down and up between two frames must still be seen
    // down in one frame and up in the next, so the queue stops at the first event that would undo an
    // edge of this frame. Stopping there (not skipping it) keeps every later event in order.
    while (!queue_.empty() && !conflicts(queue_.front())) {
        apply(queue_.front());
        queue_.pop_front();
    }
    buildTouches();
    updateButtons();
}

void Input::beginFrame() {
    keysPressed_.reset();
    keysReleased_.reset();
    mousePressed_.reset();
    mouseReleased_.reset();
    mouseLastFrame_ = mousePosition_;
    // Lifted and cancelled fingers stay listed for the one frame that reports them. They must go
    // before the loop below, which would otherwise turn them back into Stationary.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        f.lastFrame = f.touch.position;
        f.touch.phase = TouchPhase::Stationary;
        f.edge = false;
    }
    for (auto& [name, button] : buttons_) {
        button.edge = false;
    }
}

const Input::Finger* Input::finger(std::int64_t source) const {
    for (const Finger& f : fingers_) {
        if (f.source == source) {
            return &f;
        }
    }
    return nullptr;
}

Input::Finger* Input::finger(std::int64_t source) {
    return const_cast<Finger*>(std::as_const(*this).finger(source));
}

// Tells whether the event would change a control that already has an edge this frame. Repeats
// count too: a second KeyDown would overwrite the pressed bit with false, because the key is by
// then held.
bool Input::conflicts(const InputEvent& e) const {
    using Type = InputEvent::Type;
    switch (e.type) {
    case Type::KeyDown:
    case Type::KeyUp:
        return keysPressed_[index(e.key)] || keysReleased_[index(e.key)];
    case Type::MouseDown:
    case Type::MouseUp:
        return mousePressed_[index(e.mouseButton)] || mouseReleased_[index(e.mouseButton)];
    case Type::TouchDown:
    case Type::TouchUp:
    case Type::TouchCancel: {
        const Finger* f = finger(e.finger);
        // A finger lifted this frame still has its edge set, so a new TouchDown with the same
        // source waits until beginFrame has removed the old entry.
        return f != nullptr && f->edge;
    }
    case Type::ButtonDown:
    case Type::ButtonUp: {
        const auto b = buttons_.find(e.button);
        return b != buttons_.end() && b->second.edge;
    }
    case Type::MouseMove:
    case Type::TouchMove:
        return false;
    }
    return false;
}

void Input::apply(const InputEvent& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
    case Type::KeyDown:
        keysPressed_[index(e.key)] = !keysHeld_[index(e.key)];
        keysHeld_[index(e.key)] = true;
        break;
    case Type::KeyUp:
        keysReleased_[index(e.key)] = keysHeld_[index(e.key)];
        keysHeld_[index(e.key)] = false;
        break;
    case Type::MouseMove:
        mousePosition_ = e.position;
        break;
    case Type::MouseDown:
        mousePressed_[index(e.mouseButton)] = !mouseHeld_[index(e.mouseButton)];
        mouseHeld_[index(e.mouseButton)] = true;
        break;
    case Type::MouseUp:
        mouseReleased_[index(e.mouseButton)] = mouseHeld_[index(e.mouseButton)];
        mouseHeld_[index(e.mouseButton)] = false;
        break;
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp:
    case Type::TouchCancel:
        applyTouch(e);
        break;
    case Type::ButtonDown:
    case Type::ButtonUp: {
        Button& b = buttons_[e.button];
        const bool down = e.type == Type::ButtonDown;
        // This edge marks a change of the scripted state only; whether the button as a whole went
        // down or up is decided in updateButtons, which also counts bound keys.
        b.edge = b.scripted != down;
        b.scripted = down;
        break;
    }
    }
}

void Input::applyTouch(const InputEvent& e) {
    using Type = InputEvent::Type;
    Finger* f = finger(e.finger);
    if (f == nullptr) {
        // Moves and lifts of a finger we never saw go down (it went down before a focus change) are
        // dropped.
        if (e.type == Type::TouchDown) {
            Finger added;
            added.source = e.finger;
            added.touch = Touch{freeFingerId(), e.position, Vector2::zero(), TouchPhase::Began};
            added.lastFrame = e.position;
            added.edge = true;
            fingers_.push_back(added);
        }
        return;
    }
    f->touch.position = e.position;
    if (e.type == Type::TouchUp || e.type == Type::TouchCancel) {
        f->touch.phase = e.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        f->edge = true;
    }
}

// Picks the lowest id not in use, so with ids 0 and 2 present the next finger gets 1. A finger
// lifted this frame still holds its id.
int Input::freeFingerId() const {
    for (int id = 0;; ++id) {
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [id](const Finger& f) { return f.touch.fingerId == id; })) {
            return id;
        }
    }
}

void Input::buildTouches() {
    touches_.clear();
    for (Finger& f : fingers_) {
        // A new finger keeps its zero delta even if it moved again in its first frame.
        if (f.touch.phase != TouchPhase::Began) {
            f.touch.deltaPosition = f.touch.position - f.lastFrame;
        }
        if (f.touch.phase == TouchPhase::Stationary && f.touch.deltaPosition.sqrMagnitude() > 0.0f) {
            f.touch.phase = TouchPhase::Moved;
        }
        touches_.push_back(f.touch);
    }
    const std::size_t left = index(MouseButton::Left);
    if (touches_.empty() && mouseActsAsTouch_ && (mouseHeld_[left] || mouseReleased_[left])) {
        Touch t{0, mousePosition_, mousePosition_ - mouseLastFrame_, TouchPhase::Stationary};
        if (mousePressed_[left]) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = Vector2::zero();
        } else if (mouseReleased_[left]) {
            t.phase = TouchPhase::Ended;
        } else if (t.deltaPosition.sqrMagnitude() > 0.0f) {
            t.phase = TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
}

// Merges script and keys into one held state per button and derives the edges by comparing it with
// last frame's. If a key and a script hold the same button, letting go of one gives no release
// while the other still holds.
void Input::updateButtons() {
    std::map<std::string_view, bool> byKey;
    for (const auto& [key, name] : bindings_) {
        byKey[name] = byKey[name] || keyHeld(key);
    }
    for (auto& [name, button] : buttons_) {
        const auto k = byKey.find(name);
        const bool held = button.scripted || (k != byKey.end() && k->second);
        button.pressed = held && !button.held;
        button.released = !held && button.held;
        button.held = held;
    }
}

const Touch& Input::touch(int index) const {
    ENGINE_ASSERT(index >= 0 && index < touchCount(), "touch index out of range");
    return touches_[static_cast<std::size_t>(index)];
}

float Input::axis(std::string_view name) const {
    const Vector2 moved =
        !fingers_.empty() ? fingers_.front().touch.deltaPosition : mousePosition_ - mouseLastFrame_;
    if (name == "Mouse X") {
        return moved.x * kAxisPerPixel;
    }
    ENGINE_ASSERT(name == "Mouse Y", "the only axes are \"Mouse X\" and \"Mouse Y\"");
    return moved.y * kAxisPerPixel;
}

void Input::bindKey(Key key, std::string button) {
    // Registers the name, since updateButtons only visits entries of buttons_. It has to come
    // before the move below, which gives the string away.
    buttons_.try_emplace(button);
    bindings_[key] = std::move(button);
}

// The button's entry stays; if this key alone held it, the next pollInput reports a release.
void Input::unbindKey(Key key) {
    bindings_.erase(key);
}

bool Input::buttonHeld(std::string_view name) const {
    const auto b = buttons_.find(name);
    return b != buttons_.end() && b->second.held;
}

bool Input::buttonPressed(std::string_view name) const {
    const auto b = buttons_.find(name);
    return b != buttons_.end() && b->second.pressed;
}

bool Input::buttonReleased(std::string_view name) const {
    const auto b = buttons_.find(name);
    return b != buttons_.end() && b->second.released;
}

} // namespace engine
