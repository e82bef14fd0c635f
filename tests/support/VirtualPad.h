#pragma once

#include <SDL.h>

namespace testing_support {

/// A game controller made by SDL in software: plugged in when made, pulled out when destroyed (or by
/// `unplug`). Axes and buttons use SDL's standard controller layout; values reach readers at their
/// next controller update.
class VirtualPad {
public:
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0f);
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    }
    ~VirtualPad() {
        unplug();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    /// `value` from -1 to 1 (triggers 0 to 1).
    void axis(SDL_GameControllerAxis a, float value) {
        if (!joystick_) {
            return;
        }
        // A virtual trigger spans the whole raw range: released is the bottom of it, not 0.
        const bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        const float raw = trigger ? value * 65535.0f - 32768.0f : value * 32767.0f;
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(raw));
    }
    void button(SDL_GameControllerButton b, bool down) {
        if (joystick_) {
            SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
        }
    }
    void unplug() {
        if (!joystick_) {
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                SDL_JoystickDetachVirtual(i);
            }
        }
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

} // namespace testing_support
