#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/vehicle/Gearbox.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btRaycastVehicle;

namespace engine {

class AudioSource;
class Entity;
class RigidBody;
class VehicleRaycaster;
class WheelCollider;

/// Drives a car: Bullet's raycast vehicle on the rigid body of the same object, with four wheel
/// colliders, an engine with an automatic gearbox, brakes, a boost and the engine sounds. Throttle and
/// brake are pedals from 0 to 1; holding the brake once the car has stopped selects reverse (drive
/// direction -1), and the throttle selects forward again.
class VehicleController : public Component, private PhysicsListener {
public:
    /// Wheel slots, in the order of `wheels` and `wheelModels`.
    enum class Wheel { FrontLeft, FrontRight, RearLeft, RearRight };
    /// Which wheels the engine drives.
    enum class Drive { Front, Rear, All };
    static constexpr std::size_t kWheelCount = 4;

    /// Whether the engine runs; without it there is neither drive nor boost.
    bool engineRunning = true;
    /// Peak engine torque, newton-metres.
    float engineTorque = 450.0f;
    /// Top speed, km/h; beyond it the engine stops pushing and the car is eased back.
    float maxSpeed = 120.0f;
    /// Top speed in reverse, km/h.
    float maxReverseSpeed = 30.0f;
    /// Brake torque per wheel, newton-metres.
    float brakeTorque = 2500.0f;
    /// Driven wheels.
    Drive drive = Drive::All;
    /// Gear ratios, rev range and shift points.
    Gearbox::Settings gearbox{{3.0f, 2.0f, 1.45f, 1.1f, 0.9f}, 3.0f, 3.4f, 900.0f, 7000.0f, 6200.0f, 3000.0f};
    /// Extra thrust while boosting, newtons.
    float boostForce = 9000.0f;
    /// Boost fuel used per second at full boost, and regained per second while the boost is released
    /// (0..1 tank).
    float boostDrainPerSecond = 0.25f;
    float boostRefillPerSecond = 0.1f;

    /// The four wheels and the models that show them, by `Wheel` slot.
    std::array<Ref<WheelCollider>, kWheelCount> wheels;
    std::array<Ref<Entity>, kWheelCount> wheelModels;

    /// Largest volume of the car's sounds; every engine and wind volume is scaled by it.
    float sfxMaxVolumn = 1.0f;
    /// The engine and wind loops the car mixes; any may be missing.
    Ref<AudioSource> highEngineSound;
    Ref<AudioSource> highEngineOffSound;
    Ref<AudioSource> idleEngineSound;
    Ref<AudioSource> windSound;
    /// Stores `volume` as `sfxMaxVolumn` and sets the four car sounds to it.
    void M_soundSetting(float volume);

    /// Accelerator, brake and boost, each 0..1.
    float throttle() const { return throttle_; }
    void setThrottle(float amount);
    float brake() const { return brake_; }
    void setBrake(float amount);
    float boost() const { return boost_; }
    void setBoost(float amount);

    /// Speed along the car's forward axis, km/h (negative when rolling backwards).
    float speedKmh() const { return speedKmh_; }
    /// 1 driving forward, -1 in reverse.
    int driveDirection() const { return direction_; }
    /// Engine speed, turns per minute, and the gear (-1 reverse).
    float rpm() const { return gears_.rpm(); }
    int gear() const { return gears_.gear(); }
    /// Boost left, 0..1.
    float boostFuel() const { return boostFuel_; }
    /// The wheel in `slot`, or null.
    WheelCollider* wheel(Wheel slot) const;

    /// The car the player drives in this scene, or null.
    static VehicleController* activePlayer();
    static void setActivePlayer(VehicleController* car);

    VehicleController();
    ~VehicleController() override;
    /// Starts driving the rigid body on this object, which from now on never sleeps.
    void OnEnable() override;
    /// Stops driving: the car becomes a plain rigid body and its wheels leave the ground.
    void OnDisable() override;
    /// Mixes the engine and wind sounds for the frame.
    void Update() override;

private:
    void beforeStep(float dt) override;
    void afterStep(float dt) override;
    void worldDiscarded() override;

    void rebuild(RigidBody& body);
    void dropVehicle();
    std::uint32_t presentWheels() const;
    void chooseDirection(float forwardSpeed, float speed);
    void applyDrive(RigidBody& body, float forwardSpeed, float dt);
    void limitSpeed(RigidBody& body, float dt);
    void updateWheels(float dt);

    float throttle_ = 0.0f;
    float brake_ = 0.0f;
    float boost_ = 0.0f;
    float speedKmh_ = 0.0f;
    int direction_ = 1;
    bool boosting_ = false;
    float boostFuel_ = 1.0f;
    Gearbox gears_;

    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::array<int, kWheelCount> bulletWheel_{-1, -1, -1, -1};
    std::uint32_t builtWheels_ = 0;
    std::uint64_t builtBody_ = 0;
};

} // namespace engine
