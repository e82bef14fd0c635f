/*
 * Polls SDL controllers once a frame and turns them into key events. Each poll refreshes SDL's
 * state, closes and opens devices, maps every pad to keys and joins them into one set; only
 * differences from the previous set are pushed to the input module. If the controller subsystem
 * did not start, polling does nothing.
 */
#include "engine/input/GameControllers.h"

#include "engine/input/Input.h"
#include "engine/util/Log.h"

#include <SDL.h>

#include <string>

namespace engine {

namespace {

float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f;
}

bool button(SDL_GameController* c, SDL_GameControllerButton b) {
    return SDL_GameControllerGetButton(c, b) != 0;
}

} // namespace

GameControllers::GameControllers() {
    // A controller keeps driving while the window is behind another, as under a test display.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        Log::info(std::string("Game controllers are not available: ") + SDL_GetError());
        return;
    }
    // State is read directly each frame; queued controller events would only pile up headless.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
}

// Controllers are closed while their subsystem still runs; it is quit only if the constructor
// started it, since SDL counts starts.
GameControllers::~GameControllers() {
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad.controller);
    }
    if (available_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void GameControllers::plug() {
    for (auto it = pads_.begin(); it != pads_.end();) {
        if (SDL_GameControllerGetAttached(it->second.controller)) {
            ++it;
            continue;
        }
        Log::info("Game controller disconnected");
        SDL_GameControllerClose(it->second.controller);
        // Erasing the pad drops its held keys, so pollInput finds them missing and sends the key
        // ups.
        it = pads_.erase(it);
    }
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        // Device indices can shift as devices come and go, so pads are keyed by the instance id,
        // which lasts for the whole connection.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        if (!SDL_IsGameController(i) || pads_.count(id) != 0) {
            continue;
        }
        // A failed open leaves no entry, so it is tried again next frame.
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
            pads_[id].controller = c;
            const char* name = SDL_GameControllerName(c);
            Log::info(std::string("Game controller connected: ") + (name ? name : "controller"));
        }
    }
}

ControllerState GameControllers::read(SDL_GameController* c) {
    ControllerState s;
    s.leftX = axis(c, SDL_CONTROLLER_AXIS_LEFTX);
    s.leftTrigger = axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    s.rightTrigger = axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    s.south = button(c, SDL_CONTROLLER_BUTTON_A);
    s.leftShoulder = button(c, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    s.rightShoulder = button(c, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    s.dpadLeft = button(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.dpadRight = button(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s.start = button(c, SDL_CONTROLLER_BUTTON_START);
    s.back = button(c, SDL_CONTROLLER_BUTTON_BACK);
    return s;
}

void GameControllers::pollInput() {
    if (!available_) {
        return;
    }
    // With controller events ignored, this call is what refreshes the state read below.
    SDL_GameControllerUpdate();
    plug();
    std::bitset<kKeyCount> now;
    for (auto& [id, pad] : pads_) {
        pad.held = ControllerKeys::held(read(pad.controller), pad.held);
        now |= pad.held;
    }
    Input* input = Input::current();
    if (!input) {
        // The set is still recorded, so a key already held when an input module appears sends no
        // key down.
        pressed_ = now;
        return;
    }
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        // Two pads holding the same key give one key down, and the key up follows only when both
        // let go.
        if (now[k] != pressed_[k]) {
            const Key key = static_cast<Key>(k);
            input->push(now[k] ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
        }
    }
    pressed_ = now;
}

} // namespace engine
