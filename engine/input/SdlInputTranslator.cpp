/*
 * Maps SDL events to the engine's InputEvent, or to nothing where there is no matching input.
 * translate picks the branch by event type, uses key and mouseButton for the codes, and turns
 * positions into window pixels with y up. Those positions depend on the size and scale last given
 * to setWindow, so it has to be called again whenever the window changes size.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

namespace engine {

namespace {

std::optional<MouseButton> mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// Keycodes of runs that are contiguous in both SDL and our enum.
Key offset(Key first, std::int32_t code, std::int32_t firstCode) {
    // The distance from the start of the run is carried over: SDLK_c lies 2 after SDLK_a and so
    // gives the key 2 after Key::A. Reordering such a run in Key would break the mapping.
    return static_cast<Key>(static_cast<int>(first) + (code - firstCode));
}

} // namespace

void SdlInputTranslator::setWindow(Vector2 pixels, float pixelsPerPoint) {
    pixels_ = pixels;
    // A scale of zero or less falls back to 1, which treats points as pixels.
    pixelsPerPoint_ = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
}

Key SdlInputTranslator::key(std::int32_t code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return offset(Key::A, code, SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return offset(Key::Num0, code, SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return offset(Key::F1, code, SDLK_F1);
    }
    switch (code) {
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_LALT:
        return Key::LeftAlt;
    case SDLK_RALT:
        return Key::RightAlt;
    case SDLK_MINUS:
        return Key::Minus;
    case SDLK_EQUALS:
        return Key::Equals;
    case SDLK_COMMA:
        return Key::Comma;
    case SDLK_PERIOD:
        return Key::Period;
    case SDLK_SLASH:
        return Key::Slash;
    case SDLK_INSERT:
        return Key::Insert;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    default:
        return Key::Unknown;
    }
}

std::optional<InputEvent> SdlInputTranslator::translate(const SDL_Event& event) const {
    using Type = InputEvent::Type;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key k = key(event.key.keysym.sym);
        // Repeats are dropped so that a key held down does not fill the queue, and unknown keys
        // because they would all share a single held state.
        if (event.key.repeat != 0 || k == Key::Unknown) {
            return std::nullopt;
        }
        return event.type == SDL_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k);
    }
    // With a height of 1440 pixels and 2 pixels per point, a mouse y of 100 becomes 1440 - 200 =
    // 1240.
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        // SDL counts y down from the top; screen points count up from the bottom, as cameras and the UI do.
        return InputEvent::mouseMove(
            Vector2{static_cast<float>(event.motion.x) * pixelsPerPoint_,
                    pixels_.y - static_cast<float>(event.motion.y) * pixelsPerPoint_});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto b = mouseButton(event.button.button);
        // Extra buttons have no MouseButton value and are dropped here, before b is dereferenced.
        if (event.button.which == SDL_TOUCH_MOUSEID || !b) {
            return std::nullopt;
        }
        return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(*b) : InputEvent::mouseUp(*b);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touches SDL makes up from the mouse would double the mouse we already read.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return std::nullopt;
        }
        const Type type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                          : event.type == SDL_FINGERUP ? Type::TouchUp
                                                       : Type::TouchMove;
        // Fractions are scaled by the pixel size directly, so pixelsPerPoint_ plays no part. In a
        // 1280 by 720 window the point (0.25, 0.25) becomes (320, 540).
        return InputEvent::touch(type, event.tfinger.fingerId,
                                 Vector2{event.tfinger.x * pixels_.x, (1.0f - event.tfinger.y) * pixels_.y});
    }
    default:
        return std::nullopt;
    }
}

} // namespace engine
