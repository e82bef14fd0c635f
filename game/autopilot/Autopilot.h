#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/autopilot/LevelResult.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game {

class Catapult;
class GameManagerScript;
class UIController;

/// A built-in driver that plays levels through the player's own controls: it pulls and lets go of the
/// slingshot with a finger, holds the accelerator key, levels the car in the air with the rotate keys
/// (and turns flips when a Challenge asks for them), reads the end screen and goes on to the next level
/// or tries again. Lives across scene loads.
class Autopilot : public engine::Component {
public:
    /// Levels to play before the autopilot is done.
    int levelsToPlay = 1;

    void Awake() override;
    void Update() override;

    /// Every run that ended, and the one under way (outcome "running").
    std::vector<LevelResult> results() const;
    /// All the levels asked for have been played.
    bool finished() const { return static_cast<int>(done_.size()) >= levelsToPlay; }

private:
    enum class Phase { Waiting, Pulling, Driving, Ended };

    void beginRun(GameManagerScript& level);
    void pull(const Catapult& sling, const engine::GameObject& car);
    void drive(GameManagerScript& level, engine::GameObject& car);
    void fly(engine::GameObject& car, float dt);
    void steer(int direction);
    void finish(GameManagerScript& level, UIController& hud);
    LevelResult snapshot(const GameManagerScript& level, const UIController* hud) const;

    engine::Ref<GameManagerScript> level_;
    Phase phase_ = Phase::Waiting;
    std::vector<LevelResult> done_;
    int steering_ = 0;
    bool accelerating_ = false;
    bool flipping_ = false;
    float turned_ = 0.0f;
    float airTime_ = 0.0f;
    float endedFor_ = 0.0f;
};

} // namespace game
