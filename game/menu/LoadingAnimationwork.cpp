/*
 * Moves a car model across a loading screen in two overlapping tween stages. CarPosition1 starts
 * the glide of MoveCube and a tilt, then schedules CarPosition2, which cancels what is left of
 * them and starts the second move with its scale and turn.
 */
#include "game/menu/LoadingAnimationwork.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kTiltDegrees = -22.0f;
constexpr float kSecondLead = 0.2f;
constexpr float kSecondXShift = -8.0f;
constexpr float kSecondZ = 97.0f;
constexpr float kSecondScale = 10.0f;
} // namespace

void LoadingAnimationwork::MoveCube() {
    if (!_carModel || !img1) {
        return;
    }
    const engine::Vector3 at = img1->transform().position();
    engine::tweens::move(_carModel->transform(), {at.x, at.y, z_OffsetValue}, carSpeed1);
}

void LoadingAnimationwork::CarPosition1() {
    if (!_carModel) {
        return;
    }
    MoveCube();
    const engine::Vector3 angles = _carModel->transform().localEulerAngles();
    engine::tweens::localRotate(_carModel->transform(), {angles.x, angles.y, kTiltDegrees}, carSpeed1);
    // With carSpeed1 at 1 the second stage starts after 0.8 s, while the first still has 0.2 s to
    // run.
    invoke("CarPosition2", carSpeed1 - kSecondLead, [this] { CarPosition2(); });
}

void LoadingAnimationwork::CarPosition2() {
    if (!_carModel || !img2) {
        return;
    }
    engine::Transform& car = _carModel->transform();
    // Without this the last 0.2 s of the glide and tilt would pull against the new tweens.
    engine::TweenManager::current().kill(_carModel.get());
    const engine::Vector3 at = img2->transform().position();
    engine::tweens::move(car, {at.x + kSecondXShift, at.y, kSecondZ}, carSpeed2);
    engine::tweens::scale(car, kSecondScale, carSpeed2);
    if (_CarPosition2_rot) {
        // With carSpeed2 at 1.5 the turn ends after 1 s, half a second before the move.
        engine::tweens::rotate(car, _CarPosition2_rot->transform().eulerAngles(), carSpeed2 / 1.5f,
                               engine::tweens::RotationPath::Shortest);
    }
}

} // namespace game
