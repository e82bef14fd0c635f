#pragma once

#include "game/scenes/rigs/RigTrack.h"

#include <memory>

namespace engine {
class Engine;
class Entity;
class RigidBody;
class VehicleController;
} // namespace engine

namespace game {

/// One headless rig run: a fresh engine whose scene holds the rig track and the default car at the
/// start of the run-up, driving in its vertical plane (constraint mask 98) at full throttle.
class RigRun {
public:
    /// Frame length of a rig run: exactly one physics step per frame.
    static constexpr double kFrameSeconds = 0.02;

    explicit RigRun(const RigTrack& track);
    ~RigRun();
    RigRun(const RigRun&) = delete;
    RigRun& operator=(const RigRun&) = delete;

    /// Runs one frame (one physics step).
    void step();
    /// Simulated seconds so far.
    double seconds() const;

    engine::Entity& car() const { return *car_; }
    engine::RigidBody& body() const { return *body_; }
    engine::VehicleController& controller() const { return *controller_; }
    engine::Engine& engine() const { return *engine_; }

    /// Wheels on the ground: all four, or none.
    bool allGrounded() const;
    bool noneGrounded() const;
    /// Within 30 degrees of level.
    bool upright() const;

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::Entity* car_ = nullptr;
    engine::RigidBody* body_ = nullptr;
    engine::VehicleController* controller_ = nullptr;
};

} // namespace game
