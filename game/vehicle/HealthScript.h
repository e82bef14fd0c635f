#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <unordered_map>

namespace engine {
class UiImage;
class VehicleController;
} // namespace engine

namespace game {

class SoundManager;

enum class playerType { Player = 0, AiPlayer = 1 };

/// Damage, wreck, the finish trigger and health pickups of a car. Any hit outside the grace period
/// wrecks the player's car; the opponent has hit points.
class HealthScript : public engine::Component {
public:
    /// Physics layer of a wrecked opponent; the scene's layer rules say what it no longer touches.
    static constexpr int kWreckLayer = 19;

    float startingHealth = 100.0f;
    float currentHealth = 0.0f;
    playerType _playerType = playerType::Player;
    engine::Ref<engine::Entity> destroyedObjects;
    engine::Ref<engine::Entity> NotDestroyedObjects;
    engine::Ref<engine::Entity> SmokeParticle;
    engine::Ref<engine::Entity> Wheel;
    bool levelCompleted = false;
    /// Times this car was wrecked or rolled over and put back (the opponent lives on after both).
    int wrecks = 0;
    engine::Ref<engine::VehicleController> controller;
    engine::Ref<engine::UiImage> fuelbar;
    engine::Ref<engine::Entity> PartilcesRevival;
    engine::Ref<engine::Entity> Collider;
    engine::Ref<game::SoundManager> SoundManager;
    bool damageactive = false;
    engine::Ref<engine::Entity> g;
    bool tabahiDone = false;

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Damage(float amount);
    void Tabahi();
    void RestoreHealth();
    void UpdateHealth();
    void reSpawnPlayerCar();
    void saveAI();

private:
    void destroyCar();
    engine::Routine wreck();
    engine::Routine dragRamp();
    void finish();
    void takeHealthPickup(engine::Entity& pickup);

    // Each collider of the car reports the same trigger; only the first one in counts as the car entering.
    std::unordered_map<const engine::Collider*, int> inside_;
};

} // namespace game
