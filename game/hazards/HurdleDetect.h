#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/hazards/CarPresence.h"

namespace engine {
class Entity;
class Transform;
} // namespace engine

namespace game {

/// A trigger whose bound operations run when a car drives in and out, plus moves and turns of track
/// objects to bind to it. Every move first stops the target's running tweens and lasts `kMoveSeconds`.
class HurdleDetect : public engine::Component {
public:
    /// Seconds each move or turn takes.
    static constexpr float kMoveSeconds = 0.35f;

    /// Run when a car arrives in the trigger, and when it has left it.
    engine::UiEvent<> _eventOnTriggerEnter;
    engine::UiEvent<> _eventOnTriggerExit;
    /// The object the `Hurdle…` operations act on.
    engine::Ref<engine::Entity> nextHurdle;
    /// Targets of the operations on `nextHurdle`.
    float yVal = 0.0f;
    float xVal = 0.0f;
    float zVal = 0.0f;
    /// Targets of the operations on a given transform.
    float xVAL2 = 0.0f;
    float YVAL2 = 0.0f;
    float ZVAL2 = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// `nextHurdle`'s local x, y or z to `xVal`, `yVal`, `zVal`.
    void HurdleMoveX();
    void HurdleMoveY();
    void HurdleMoveZ();
    /// `nextHurdle`'s local Euler angle about one axis to `xVal`, `yVal`, `zVal`; the others kept.
    void HurdleRotateX();
    void HurdleRotateY();
    void HurdleRotateZ();
    /// The given transform's local x, y or z to `xVAL2`, `YVAL2`, `ZVAL2`.
    void MoveHurldleX(engine::Transform& target);
    void MoveHurldleY(engine::Transform& target);
    void MoveHurldleZ(engine::Transform& target);

private:
    void move(engine::Transform& target, int axis, float value);
    void turn(int axis, float degrees);

    CarPresence cars_;
};

} // namespace game
