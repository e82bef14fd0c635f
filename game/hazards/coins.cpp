/*
 * Turns a pickup while it waits on the track and removes it once the player's car enters its
 * trigger. While enabled it is registered with CoinSpinner, whose calls to spin set the model's
 * angle until collected_ is set. OnTriggerEnter sets that flag, switches off the collider and
 * branches on _type: a coin flies off and shrinks, a diamond goes at once. A pickup with a body in
 * _RB loses it on its first collision, which also makes its box a trigger.
 */
#include "game/hazards/coins.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "game/hazards/CarContact.h"
#include "game/hazards/CoinSpinner.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/vehicle/SoundManager.h"

#include <cmath>

namespace game {

namespace {
constexpr std::int32_t kDiamond = 1;
constexpr float kSpinSeconds = 2.0f;
constexpr float kSpinPhasePerMetre = 20.0f;
constexpr float kSpinRange = 120.0f;
constexpr float kFlyUp = 20.0f;
constexpr float kFlyForward = 20.0f;
constexpr float kRemoveAfterFlight = 0.5f;
constexpr float kRestLift = 0.5f;
constexpr const char* kOldOpponentRoot = "LEVEL_21_07_2020_Enemy";

void playCoinSound() {
    if (SoundManager* board = SoundManager::_instance.get()) {
        board->CollectSingleCoinSound();
    }
}
} // namespace

void coins::Start() {
    model_ = entity().childCount() > 0 ? entity().child(0) : nullptr;
    // Each pickup turns from its own angle along the road, so a line of coins turns as a wave rather
    // than all showing their edges at once.
    spinAt_ = transform().position();
    // Two coins 3 m apart along z differ by 60 degrees, and coins 18 m apart face the same way.
    phase_ = spinAt_.z * kSpinPhasePerMetre;
}

void coins::OnEnable() {
    CoinSpinner::current().add(*this);
}

void coins::OnDisable() {
    if (CoinSpinner* spinner = CoinSpinner::find()) {
        spinner->remove(*this);
    }
}

void coins::spin(engine::Vector3 eye, double seconds) {
    engine::Entity* model = model_.get();
    if (!model || collected_) {
        return;
    }
    // A track holds hundreds of pickups; only those near enough to be made out are turned. The angle
    // follows the clock, so one that comes into range is already where it would have been.
    if ((spinAt_ - eye).sqrMagnitude() > kSpinRange * kSpinRange) {
        return;
    }
    // Dropping the whole turns while still in double keeps the angle precise at large clock
    // values: 5 s is 2.5 turns, which leaves 0.5, or 180 degrees plus the phase.
    const double turns = seconds / kSpinSeconds;
    const float angle = static_cast<float>(turns - std::floor(turns)) * 360.0f + phase_;
    model->transform().setLocalEulerAngles({0.0f, angle, 0.0f});
}

void coins::OnTriggerEnter(engine::Collider& other) {
    // A car is several colliders; only the first of them to arrive takes the pickup.
    if (collected_ || !other.entity().compareTag("Player") || CarContact::isOpponent(other)) {
        return;
    }
    collected_ = true;
    if (auto* box = entity().getComponent<engine::Collider>()) {
        box->setEnabled(false);
    }
    if (_type == kDiamond) {
        collectDiamond();
    } else {
        collectCoin();
    }
}

void coins::collectCoin() {
    if (UIController* hud = UIController::Instance()) {
        hud->CoinsCollectedInLevel(1);
    }
    playCoinSound();
    const GameManagerScript* level = GameManagerScript::Instance();
    if (!level) {
        // The flight times come from the level, so without one the coin is removed on the spot.
        engine::destroy(&entity());
        return;
    }
    engine::Entity& go = entity();
    // Detached so that the flight in world space no longer depends on the parent, which may move
    // or be removed meanwhile.
    go.setParent(nullptr);
    engine::Transform& t = go.transform();
    const engine::Vector3 at = t.position();
    engine::tweens::moveY(t, at.y + kFlyUp, level->CoinsMoveSpeed);
    engine::tweens::moveZ(t, at.z + kFlyForward, level->CoinsMoveSpeed);
    engine::tweens::scale(t, 0.0f, level->CoinsScaleSpeed);
    // With CoinsMoveSpeed 1 the coin is removed after 1.5 s; a CoinsScaleSpeed longer than that is
    // cut short.
    engine::destroy(&go, level->CoinsMoveSpeed + kRemoveAfterFlight);
}

void coins::collectDiamond() {
    // The HUD set in the scene comes first, and the shared one stands in when it is empty.
    if (UIController* hud = _uicontroller.get() ? _uicontroller.get() : UIController::Instance()) {
        hud->diamondsCollectedInLevel(1);
    }
    playCoinSound();
    engine::destroy(&entity());
}

void coins::OnCollisionEnter(const engine::Collision&) {
    engine::RigidBody* body = _RB.get();
    if (!body) {
        return;
    }
    body->setUseGravity(false);
    engine::destroy(body);
    // With the reference empty, later collisions return at the check above, so the lift is applied
    // once.
    _RB = nullptr;
    if (auto* box = entity().getComponent<engine::BoxCollider>()) {
        box->setIsTrigger(true);
    }
    engine::Transform& t = entity().transform();
    t.setPosition(t.position() + engine::Vector3{0.0f, kRestLift, 0.0f});
    // spin measures its range from spinAt_, which may still hold the height before the drop.
    // phase_ is left alone, so the angle does not jump on landing.
    spinAt_ = t.position();
}

void coins::RootParent() {
    const std::string& root = entity().root().name();
    engine::Log::info("RootPArent : " + root);
    if (root == kOldOpponentRoot) {
        engine::destroy(&entity());
    }
}

void coins::ChangePositinAndRotation() {
    Rot = {90.0f, 180.0f, 0.0f};
    Scale = {2.25958f, 0.09461822f, 0.8545426f};
    entity().transform().setEulerAngles(Rot);
    entity().transform().setLocalScale(Scale);
}

} // namespace game
