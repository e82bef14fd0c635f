#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
}

namespace game {

class HealthScript;

/// Crash sensor on a car part that must never touch the ground (the roof): touching the track wrecks
/// the car, and the opponent is also wrecked by trailers. Works on a solid collider or a trigger alike.
class RipRodBlast : public engine::Component {
public:
    engine::Ref<HealthScript> _healthScript;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void contactBegins(const engine::Entity& other);
    void contactLasts(const engine::Entity& other);
    void crash();
};

} // namespace game
