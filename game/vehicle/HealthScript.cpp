#include "game/vehicle/HealthScript.h"

namespace game {

void HealthScript::OnEnable() {}
void HealthScript::Start() {}
void HealthScript::OnTriggerEnter([[maybe_unused]] engine::Collider& other) {}
void HealthScript::OnCollisionEnter([[maybe_unused]] const engine::Collision& collision) {}
void HealthScript::Damage([[maybe_unused]] float amount) {}
void HealthScript::Tabahi() {}
void HealthScript::RestoreHealth() {}
void HealthScript::UpdateHealth() {}
void HealthScript::reSpawnPlayerCar() {}
void HealthScript::saveAI() {}
void HealthScript::destroyCar() {}
engine::Routine HealthScript::wreck() {
    co_return;
}
engine::Routine HealthScript::dragRamp() {
    co_return;
}

} // namespace game
