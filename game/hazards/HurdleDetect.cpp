/*
 * Turns car arrivals and departures, as judged by cars_, into two events, and offers operations
 * that can be bound to them. These end in move or turn, which differ only in the tween they start.
 */
#include "game/hazards/HurdleDetect.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/hazards/CarContact.h"

namespace game {

void HurdleDetect::OnTriggerEnter(engine::Collider& other) {
    // A car arriving runs the list once, however many of its colliders cross the volume.
    if (CarContact::isCar(other) && cars_.enter(other)) {
        _eventOnTriggerEnter.invoke();
    }
}

void HurdleDetect::OnTriggerExit(engine::Collider& other) {
    if (CarContact::isCar(other) && cars_.exit(other)) {
        _eventOnTriggerExit.invoke();
    }
}

void HurdleDetect::move(engine::Transform& target, int axis, float value) {
    // Two tweens on one object would compete for its transform, so a move bound to the exit can
    // take over from an entry move that is still under way.
    engine::TweenManager::current().kill(&target.entity());
    switch (axis) {
    case 0:
        engine::tweens::localMoveX(target, value, kMoveSeconds);
        break;
    case 1:
        engine::tweens::localMoveY(target, value, kMoveSeconds);
        break;
    // Any axis other than 0 or 1 counts as z.
    default:
        engine::tweens::localMoveZ(target, value, kMoveSeconds);
        break;
    }
}

void HurdleDetect::turn(int axis, float degrees) {
    engine::Entity* target = nextHurdle.get();
    if (!target) {
        return;
    }
    engine::Transform& t = target->transform();
    engine::TweenManager::current().kill(target);
    // Starts from the current angles so that one axis can be replaced alone: from (10, 20, 30),
    // turn(1, 90) heads for (10, 90, 30).
    engine::Vector3 euler = t.localEulerAngles();
    (axis == 0 ? euler.x : axis == 1 ? euler.y : euler.z) = degrees;
    engine::tweens::localRotate(t, euler, kMoveSeconds);
}

void HurdleDetect::HurdleMoveX() {
    if (engine::Entity* target = nextHurdle.get()) {
        move(target->transform(), 0, xVal);
    }
}

void HurdleDetect::HurdleMoveY() {
    if (engine::Entity* target = nextHurdle.get()) {
        move(target->transform(), 1, yVal);
    }
}

void HurdleDetect::HurdleMoveZ() {
    if (engine::Entity* target = nextHurdle.get()) {
        move(target->transform(), 2, zVal);
    }
}

// Reads the same xVal as HurdleMoveX, here in degrees, so one component can't hold separate values
// for a move and a turn on x.
void HurdleDetect::HurdleRotateX() {
    turn(0, xVal);
}

void HurdleDetect::HurdleRotateY() {
    turn(1, yVal);
}

void HurdleDetect::HurdleRotateZ() {
    turn(2, zVal);
}

void HurdleDetect::MoveHurldleX(engine::Transform& target) {
    move(target, 0, xVAL2);
}

void HurdleDetect::MoveHurldleY(engine::Transform& target) {
    move(target, 1, YVAL2);
}

void HurdleDetect::MoveHurldleZ(engine::Transform& target) {
    move(target, 2, ZVAL2);
}

} // namespace game
