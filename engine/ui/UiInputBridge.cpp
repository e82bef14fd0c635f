/*
 * Turns one frame of raw input into UI events. Touches go first, their height flipped and their
 * phase translated. Typed characters and the three editing keys follow, but only while some
 * element has focus. It keeps no state, so a frame that is not fed is lost to the UI.
 */
#include "engine/ui/UiInputBridge.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

#include <string>

namespace engine {

namespace {

PointerPhase phaseOf(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began:
        return PointerPhase::Began;
    case TouchPhase::Moved:
        return PointerPhase::Moved;
    case TouchPhase::Stationary:
        return PointerPhase::Stationary;
    case TouchPhase::Ended:
        return PointerPhase::Ended;
    case TouchPhase::Canceled:
        return PointerPhase::Canceled;
    }
    // Reached only by a value outside the listed phases; it counts as a cancelled touch.
    return PointerPhase::Canceled;
}

// The few keys a name field needs; the desktop keyboard has no on-screen text input to lean on.
std::string typedText(const Input& in) {
    std::string out;
    const bool shift = in.keyHeld(Key::LeftShift) || in.keyHeld(Key::RightShift);
    // Relies on the letter keys being numbered consecutively from A to Z: with shift held, C is 2
    // past A and gives 'A' + 2, 'C'. Letters pressed in the same frame come out alphabetically,
    // not in typing order.
    for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k) {
        if (in.keyPressed(static_cast<Key>(k))) {
            out += static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(Key::A)));
        }
    }
    // The digits need the same consecutive numbering; shift does not change them.
    for (int k = static_cast<int>(Key::Num0); k <= static_cast<int>(Key::Num9); ++k) {
        if (in.keyPressed(static_cast<Key>(k))) {
            out += static_cast<char>('0' + (k - static_cast<int>(Key::Num0)));
        }
    }
    if (in.keyPressed(Key::Space)) {
        out += ' ';
    }
    return out;
}

} // namespace

void UiInputBridge::feed(const Input& input, EventSystem& events, float screenHeight) {
    for (const Touch& t : input.touches()) {
        // Input counts y from the top of the window; the UI from the bottom of the screen.
        events.submit(t.fingerId, {t.position.x, screenHeight - t.position.y}, phaseOf(t.phase));
    }
    if (!events.focused()) {
        return;
    }
    // Text goes before Backspace, so when both arrive in one frame the character is submitted
    // first.
    if (const std::string text = typedText(input); !text.empty()) {
        events.submitText(text);
    }
    if (input.keyPressed(Key::Backspace)) {
        events.submitKey(UiKey::Backspace);
    }
    if (input.keyPressed(Key::Enter)) {
        events.submitKey(UiKey::Return);
    }
    if (input.keyPressed(Key::Escape)) {
        events.submitKey(UiKey::Escape);
    }
}

} // namespace engine
