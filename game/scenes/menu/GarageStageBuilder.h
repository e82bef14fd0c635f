#pragma once

#include <string>

namespace engine {
class Camera;
class Entity;
class Scene;
} // namespace engine

namespace game {

class GameEconomy;

/// The garage's 3D showroom: a lit stage with a turntable, the car holder with one display car per
/// vehicle record (the stage last), the lock sign and the garage camera with its touch orbit.
class GarageStageBuilder {
public:
    /// Name of the garage camera's object, which the menu switches with the vehicle screen.
    static constexpr const char* kCameraName = "Garage Camera";

    /// What the stage hands back for the screen to wire.
    struct Parts {
        engine::Entity* holder = nullptr;
        engine::Entity* unlockSprite = nullptr;
        engine::Entity* camera = nullptr;
    };

    /// Builds the showroom in `scene`, away from the menu's own background.
    static Parts build(engine::Scene& scene, const GameEconomy& economy);
    /// A display car of vehicle record `index`: the car's models without its physics or game parts.
    static engine::Entity& displayCar(engine::Entity& parent, int index);
};

} // namespace game
