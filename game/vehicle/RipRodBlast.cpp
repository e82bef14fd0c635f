/*
 * Turns contacts of this part into damage on the linked HealthScript. Solid collisions and
 * triggers feed the same two handlers, one for the start of a contact and one for its duration,
 * and without a HealthScript neither does anything.
 */
#include "game/vehicle/RipRodBlast.h"

#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/util/Log.h"
#include "game/vehicle/HealthScript.h"

namespace game {

namespace {

constexpr float kCrashDamage = 300.0f;

bool onLayer(const engine::Entity& go, const char* layer) {
    return go.layer() == engine::Layers::nameToLayer(layer);
}

} // namespace

void RipRodBlast::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.entity) {
        contactBegins(*collision.entity);
    }
}

void RipRodBlast::OnCollisionStay(const engine::Collision& collision) {
    if (collision.entity) {
        contactLasts(*collision.entity);
    }
}

void RipRodBlast::OnTriggerEnter(engine::Collider& other) {
    contactBegins(other.entity());
}

void RipRodBlast::OnTriggerStay(engine::Collider& other) {
    contactLasts(other.entity());
}

void RipRodBlast::contactBegins(const engine::Entity& other) {
    if (!_healthScript) {
        return;
    }
    const bool stone = other.compareTag("Stone");
    // Trailers hurt only the AI car, and only when the contact begins.
    if (_healthScript->_playerType == playerType::AiPlayer && onLayer(other, "trailerlayer") && !stone) {
        _healthScript->Damage(kCrashDamage);
    }
    if (onLayer(other, "Env") && !stone) {
        crash();
    }
}

void RipRodBlast::contactLasts(const engine::Entity& other) {
    if (!_healthScript || !onLayer(other, "Env")) {
        return;
    }
    // A stone does no damage; if contact with one on the Env layer lasts, this object switches
    // itself off.
    if (other.compareTag("Stone")) {
        entity().setActive(false);
        return;
    }
    // Damage is dealt again for each stay event while the contact goes on.
    crash();
}

// Callers must have checked `_healthScript` first.
void RipRodBlast::crash() {
    engine::Log::info("Here");
    _healthScript->Damage(kCrashDamage);
}

} // namespace game
