/*
 * Turns a car's triggers and collisions into damage, wrecks, pickups and the end of the level,
 * branching on the Player and Enemy tags. Hazards go through Damage(), which calls destroyCar() to
 * switch off driving and this component and start wreck(), the swap to the broken model. The
 * enabled state therefore doubles as the "not yet wrecked" flag. Crossing the finish goes through
 * finish(), which starts the level's end on the game manager and slows the player's vehicle with
 * dragRamp().
 */
#include "game/vehicle/HealthScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Wait.h"
#include "engine/ui/UiImage.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/util/Rounding.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/PArtscript.h"
#include "game/vehicle/SoundManager.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr float kCrashDamage = 300.0f;
constexpr float kGraceSeconds = 5.0f;
constexpr float kMaxFinishDrag = 10.0f;
constexpr float kFinishDragStep = 0.01f;
constexpr float kFinishDragWait = 0.4f;

// Up axis against the way down, rounded halves to even: 1 once the car leans more than 120 degrees over.
// Down is away from the surface hit, not the world's: round the top of a loop the car runs upside down
// and upright on the road all the same.
// Loose debris (a burst crate's pieces) falling on the roof is no roll-over.
bool upsideDown(const engine::Transform& t, const engine::Collision& collision) {
    if (collision.rigidBody && !collision.rigidBody->isKinematic()) {
        return false;
    }
    engine::Vector3 towardsCar{};
    for (const engine::ContactPoint& p : collision.contacts) {
        towardsCar += p.normal;
    }
    // With no contacts, or normals that cancel out, there is no surface direction to use, so the
    // world's down stands in.
    const engine::Vector3 down =
        towardsCar.sqrMagnitude() > 1e-6f ? -towardsCar.normalized() : engine::Vector3::down();
    // With the car upright the dot product is -1, on its side 0, on its roof 1. A value of 0.5
    // rounds to 0 and 0.6 rounds to 1.
    return engine::roundHalfEvenToInt(engine::Vector3::dot(t.up(), down)) >= 1;
}

} // namespace

void HealthScript::OnEnable() {
    controller = entity().getComponent<engine::VehicleController>();
    // Entries and exits are not heard while off: a hazard left while wrecked must hit again after a revive.
    inside_.clear();
}

void HealthScript::Start() {
    currentHealth = startingHealth;
}

void HealthScript::OnTriggerEnter(engine::Collider& other) {
    // A new key starts at 0. Two car colliders entering make the count 1, then 2, and the second
    // returns here; the effects can fire again after both have left.
    if (inside_[&other]++ > 0) {
        return;
    }
    engine::Entity& go = other.entity();
    // At full health the pickup stays on the track for later.
    if (go.compareTag("Health") && currentHealth != startingHealth) {
        takeHealthPickup(go);
    }
    if (go.compareTag("Explosive")) {
        Damage(kCrashDamage);
    }
    if (go.compareTag("ParticlesTag")) {
        if (auto* effect = go.getComponent<PArtscript>()) {
            effect->setEnabled(true);
        }
    }
    if (go.compareTag("CompleteTag")) {
        finish();
    }
    if ((go.compareTag("point1") || go.compareTag("point2")) && compareTag("Player")) {
        if (auto* box = dynamic_cast<engine::BoxCollider*>(&other)) {
            box->setEnabled(false);
        }
    }
}

void HealthScript::OnTriggerExit(engine::Collider& other) {
    const auto it = inside_.find(&other);
    // A collider missing from the map is ignored: OnEnable() may have cleared the counts while the
    // car was still inside.
    if (it != inside_.end() && --it->second <= 0) {
        inside_.erase(it);
    }
}

void HealthScript::OnCollisionEnter(const engine::Collision& collision) {
    // A rolled player car is wrecked and latched through tabahiDone, which nothing in this class
    // resets. An opponent is put back upright instead and not latched, so it can be rescued
    // repeatedly.
    if (upsideDown(transform(), collision) && !tabahiDone) {
        if (compareTag("Player")) {
            Damage(kCrashDamage);
            tabahiDone = true;
        } else if (compareTag("Enemy")) {
            saveAI();
        }
    }
    // A rolled player car landing on an explosive reaches Damage() twice in one call; the grace
    // period started by the first absorbs the second.
    if (collision.entity && collision.entity->compareTag("Explosive")) {
        Damage(kCrashDamage);
    }
}

void HealthScript::Damage(float amount) {
    currentHealth -= amount;
    if (compareTag("Enemy")) {
        engine::Log::info("DamageDoneEnemy " + engine::floatText(amount));
        // Exactly zero health does not wreck the opponent. From 100, a crash of 300 leaves -200
        // and does. enabled() keeps later hits on the wreck from counting again.
        if (currentHealth < 0.0f && enabled()) {
            ++wrecks;
            entity().setLayer(kWreckLayer);
            engine::setActive(Collider, false);
            if (controller) {
                controller->setEnabled(false);
            }
            destroyCar();
        }
        return;
    }
    if (!compareTag("Player") || damageactive) {
        return;
    }
    // Health is not consulted for the player: whatever the amount, a hit outside the grace period
    // wrecks the car and fails the level.
    if (enabled()) {
        destroyCar();
        // Started on the manager, so the sequence belongs to it and not to this component, which
        // destroyCar() has just disabled.
        if (GameManagerScript* gm = GameManagerScript::Instance()) {
            gm->startRoutine(gm->LevelFailed());
        }
    }
    damageactive = true;
    invoke("damageOver", kGraceSeconds, [this] { damageactive = false; });
}

void HealthScript::Tabahi() {
    Damage(kCrashDamage);
    tabahiDone = true;
}

void HealthScript::RestoreHealth() {
    engine::Log::info("RestoreHealth");
    currentHealth = startingHealth;
    if (fuelbar) {
        fuelbar->fillAmount = startingHealth / 100.0f;
    }
    engine::setActive(SmokeParticle, false);
    if (PartilcesRevival) {
        PartilcesRevival->setActive(true);
        if (auto* ps = PartilcesRevival->getComponent<engine::ParticleSystem>()) {
            ps->play();
        }
    }
}

void HealthScript::UpdateHealth() {
    // Adds 30% of what is left, not of the maximum: 50 becomes 65, 90 would become 117 and is
    // capped at a starting health of 100, and 0 stays 0.
    currentHealth += currentHealth * 0.3f;
    if (currentHealth > startingHealth) {
        currentHealth = startingHealth;
    }
}

// Brings back the intact model at half health, level and 3 units higher. The controller, the Wheel
// object and this component, which destroyCar() switched off, are not switched on here.
void HealthScript::reSpawnPlayerCar() {
    currentHealth = startingHealth * 0.5f;
    engine::setActive(NotDestroyedObjects, true);
    engine::setActive(destroyedObjects, false);
    engine::setActive(SmokeParticle, false);
    transform().setRotation(engine::Quaternion::identity());
    transform().setPosition(transform().position() + engine::Vector3{0.0f, 3.0f, 0.0f});
    if (auto* rb = entity().getComponent<engine::RigidBody>()) {
        rb->setIsKinematic(false);
    }
}

void HealthScript::saveAI() {
    engine::Log::info("saveAI");
    ++wrecks;
    transform().setPosition(transform().position() + engine::Vector3{0.0f, 10.0f, 0.0f});
    transform().setRotation(engine::Quaternion::identity());
    // Put back upright it keeps its way down the track but not the spin that rolled it.
    if (auto* rb = entity().getComponent<engine::RigidBody>()) {
        rb->setAngularVelocity(engine::Vector3::zero());
        // Keeps forward speed along world Z and drops sideways, vertical and backward motion: a z
        // of 20 stays 20, -8 becomes 0.
        rb->setVelocity({0.0f, 0.0f, std::max(rb->velocity().z, 0.0f)});
    }
}

void HealthScript::destroyCar() {
    if (controller) {
        controller->setEnabled(false);
    }
    // Must follow the enabled() checks in Damage(), which rely on this to wreck a car once.
    setEnabled(false);
    engine::setActive(Wheel, false);
    startRoutine(wreck());
}

engine::Routine HealthScript::wreck() {
    currentHealth = 0.0f;
    if (destroyedObjects && controller) {
        destroyedObjects->setParent(&controller->entity());
    }
    engine::setActive(NotDestroyedObjects, false);
    engine::setActive(destroyedObjects, true);
    if (!compareTag("Enemy")) {
        // The member SoundManager hides the class of the same name, hence game:: for the type.
        // Before :: the lookup ignores members, so SoundManager::_instance still reaches the
        // class.
        game::SoundManager* board = SoundManager ? SoundManager.get() : SoundManager::_instance.get();
        if (board && board->_as_BlastSound) {
            board->_as_BlastSound->play();
        }
        GameManagerScript* gm = GameManagerScript::Instance();
        // The cameras follow the second child of the broken model; without one they keep their
        // target.
        engine::Entity* view = destroyedObjects ? destroyedObjects->child(1) : nullptr;
        if (gm && view) {
            gm->setCamerasTarget(view);
        }
    }
    co_await engine::WaitForSeconds(3.0f);
}

// Once per car: a second entry (another collider, or the car rolling back in) must not end the level again.
void HealthScript::finish() {
    if (levelCompleted) {
        return;
    }
    levelCompleted = true;
    GameManagerScript* gm = GameManagerScript::Instance();
    if (gm && gm->cameraStateAnimator) {
        gm->cameraStateAnimator->play("Complete");
    }
    // The ramp brakes GameManagerScript::Vehicle, whichever car crossed the line.
    startRoutine(dragRamp());
    if (!gm) {
        return;
    }
    // An opponent getting here first means the player has lost.
    gm->startRoutine(compareTag("Player") ? gm->LevelComplete() : gm->LevelFailed());
}

// The ramp that starts one more of itself after every wait, so the additions double every step; one
// routine counting the live ramps makes the same additions without a thousand coroutines.
engine::Routine HealthScript::dragRamp() {
    int ramps = 1;
    while (ramps > 0) {
        // Looked up again after each wait, so a vehicle that has gone or been swapped meanwhile is
        // handled.
        engine::Entity* car = GameManagerScript::Vehicle.get();
        engine::RigidBody* rb = car ? car->getComponent<engine::RigidBody>() : nullptr;
        if (!rb) {
            co_return;
        }
        int alive = 0;
        for (int i = 0; i < ramps; ++i) {
            // From drag 0, nine steps add 1 + 2 + ... + 256 = 511 increments, about 5.11. The
            // tenth passes the limit some 3.6 seconds after the start; the next finds no ramp
            // alive and the loop ends.
            if (rb->drag() <= kMaxFinishDrag) {
                rb->setDrag(rb->drag() + kFinishDragStep);
                ++alive;
            }
        }
        co_await engine::WaitForSeconds(kFinishDragWait);
        ramps = alive * 2;
    }
}

void HealthScript::takeHealthPickup(engine::Entity& pickup) {
    RestoreHealth();
    g = &pickup;
    engine::Ref<engine::Entity> taken = &pickup;
    // The pickup vanishes after 1 second and returns 10 seconds later. Both callbacks recheck the
    // reference because the entity may be gone by then.
    invoke("healthDeactive", 1.0f, [this, taken] {
        if (!taken) {
            return;
        }
        engine::Log::info("HealthDeactive " + taken->name());
        taken->setActive(false);
        invoke("healthActive", 10.0f, [taken] {
            if (taken) {
                taken->setActive(true);
            }
        });
    });
    if (auto* sound = pickup.getComponent<engine::AudioSource>(); sound && !sound->isPlaying()) {
        sound->play();
    }
}

} // namespace game
