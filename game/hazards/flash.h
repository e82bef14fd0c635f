#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"

namespace game {

/// Proximity spawner: while the player's car is near, it drops a short-lived copy of its object every
/// few seconds of real time, paused game or not.
class flash : public engine::Component {
public:
    /// What is dropped; each copy goes 6 s after it appears.
    engine::Prefab SpawnObject;
    /// Real seconds between drops.
    float spawntime = 2.0f;
    /// How near the player's car must be.
    float distancetospawn = 300.0f;
    /// The player's car is near (updated every frame).
    bool startspawn = false;

    void Start() override;
    void Update() override;

private:
    engine::Routine spawnForever();
};

} // namespace game
