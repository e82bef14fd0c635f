#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/autopilot/AutopilotAds.h"
#include "game/autopilot/FlightLog.h"
#include "game/autopilot/LevelResult.h"
#include "game/hazards/HazardTiming.h"

#include <vector>

namespace engine {
class Camera;
class Entity;
} // namespace engine

namespace game {

class Catapult;
class CarRotate;
class GameManagerScript;
class UIController;

/// A built-in driver that plays levels through the player's own controls, with fingers on the screen:
/// it closes the Challenge popup, pulls and lets go of the slingshot, holds the accelerator button,
/// levels the car in the air with the rotate buttons (and turns flips when a Challenge asks for them),
/// boosts back up to speed after a slow patch, reads the end screen and presses "Next" or restarts. Idle, it
/// touches nothing. Lives across scene loads.
class Autopilot : public engine::Component {
public:
    /// Levels to play before the autopilot is done.
    int levelsToPlay = 1;
    /// Touch nothing, only watch how the run ends.
    bool idle = false;
    /// Closes the ads that cover the screen; can take the end screens' video offers.
    AutopilotAds ads;
    /// Wait for presses and barriers to clear; off, it drives straight into them.
    bool watchHazards = true;
    /// After a win, go back to the menu instead of on to the next level.
    bool homeAfterWin = false;
    /// A learner's press, with no eye on the car: on every jump, `holdDelay` seconds after take-off, a
    /// rotate button is held for `holdSeconds` (0: off, the autopilot flies as usual) and let go. A
    /// positive `holdDirection` lifts the nose, a negative one drops it.
    float holdSeconds = 0.0f;
    float holdDelay = 0.15f;
    int holdDirection = 1;

    void Awake() override;
    void Update() override;

    /// Every run that ended, and the one under way (outcome "running").
    std::vector<LevelResult> results() const;
    /// All the levels asked for have been played.
    bool finished() const { return static_cast<int>(done_.size()) >= levelsToPlay || reachedLastLevel(); }
    /// The last level of a mode was completed: there is no next one to play.
    bool reachedLastLevel() const;

private:
    enum class Phase { Waiting, Pulling, Driving, Ended };

    void beginRun(GameManagerScript& level);
    void pull(const Catapult& sling, const engine::Entity& car);
    void drive(const UIController& hud, engine::Entity& car);
    void fly(const UIController& hud, engine::Entity& car, float dt);
    /// Turns the flip under way: full push until the spin, let go, would die away just short of the
    /// whole turn. False once the turn is done.
    bool turnFlip(const UIController& hud, const CarRotate& rotate, float rate, float dt);
    void steer(const UIController& hud, int direction);
    /// Presses the button the level tutorial is explaining, once per explanation.
    void answerTutorial(const UIController& hud);
    /// Which way (+1 nose up, -1 nose down) to turn so the flip counter counts a flip of that label.
    int flipDirection(const engine::Entity& car, bool front) const;
    /// With both kinds still wanted: whether to turn the front flip first.
    bool frontFirst(const engine::Entity& car) const;
    void release();
    void finish(GameManagerScript& level, UIController& hud);
    static bool tutorialDone(const GameManagerScript& level);
    /// No end screen's leaderboard is still moving its rows.
    static bool boardSettled(const UIController& hud);
    LevelResult snapshot(const GameManagerScript& level, const UIController* hud) const;
    /// Times the opponent has been wrecked so far this level.
    static int opponentWrecks(const GameManagerScript& level);

    engine::Ref<GameManagerScript> level_;
    engine::Ref<Catapult> sling_;
    Phase phase_ = Phase::Waiting;
    std::vector<LevelResult> done_;
    // Frames a tapped popup takes to close.
    static constexpr int kPopupFrames = 6;
    int popupWait_ = 0;
    int steering_ = 0;
    /// The tutorial button last pressed in answer.
    engine::Ref<engine::Entity> answered_;
    engine::Vector2 steeringAt_{};
    bool accelerating_ = false;
    engine::Vector2 acceleratorAt_{};
    bool braking_ = false;
    engine::Vector2 brakeAt_{};
    bool boosting_ = false;
    engine::Vector2 boostAt_{};
    engine::Ref<engine::Entity> boostButton_;
    HazardTiming hazards_;
    FlightLog flightLog_;
    bool flipping_ = false;
    // The scripted press of this flight has been decided on.
    bool pressDecided_ = false;
    // The car last touched the ground on a stunt prop.
    bool offAJump_ = false;
    float turned_ = 0.0f;
    int lastDirection_ = 0;
    float airTime_ = 0.0f;
    float duty_ = 0.0f;
    float endedFor_ = 0.0f;
    // The race as it stood when the level ended, before the end screen's wait.
    int wrecksAtEnd_ = 0;
    bool opponentHomeAtEnd_ = false;
};

} // namespace game
