#pragma once

#include "engine/core/EngineModule.h"
#include "engine/input/ControllerKeys.h"
#include "engine/input/Key.h"

#include <bitset>
#include <cstdint>
#include <map>

struct _SDL_GameController;

namespace engine {

/// SDL game controllers as a second keyboard: every frame it opens controllers plugged in since the
/// last one, closes those pulled out (letting go of what they held), and hands the input module key
/// downs and ups for the keys the controllers now stand for (`ControllerKeys`). It reads controller
/// state directly, so it needs no window and runs headless. Add it before the input module so its
/// keys land in the same frame.
class GameControllers : public EngineModule {
public:
    GameControllers();
    ~GameControllers() override;
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    /// Whether SDL's controller support started.
    bool available() const { return available_; }
    /// Controllers open now.
    int connected() const { return static_cast<int>(pads_.size()); }

    /// Frame step 1: hot-plugging, then the key changes.
    void pollInput() override;

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::bitset<kKeyCount> held;
    };

    void plug();
    static ControllerState read(_SDL_GameController* controller);

    bool available_ = false;
    std::map<std::int32_t, Pad> pads_;
    std::bitset<kKeyCount> pressed_;
};

} // namespace engine
