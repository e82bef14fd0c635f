#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

/// A general trigger: contacts of objects carrying `_InteractTag` run the slot bound for that kind of
/// contact. It also offers two one-shot turns for the scene to bind: straightening an object and
/// swinging a pair of gate wings open.
class TriggerSystemLoc : public engine::Component {
public:
    /// Seconds the turns take, in real time.
    static constexpr float kTurnSeconds = 0.5f;

    /// Trigger entered, left, stayed in.
    engine::UiEvent<> _triggerEnetrEvt;
    engine::UiEvent<> _triggerExitEvt;
    engine::UiEvent<> _triggerStayEvt;
    /// Solid contact begun, ended, kept.
    engine::UiEvent<> _colliderEnterEvt;
    engine::UiEvent<> _colliderExitEvt;
    engine::UiEvent<> _colliderStayEvt;
    /// Only objects with this tag count.
    std::string _InteractTag = "Player";
    /// True until `ChangeObjectRotation` has run.
    bool NotRotated = true;
    /// True once `OpenGate` has run.
    bool GateOpened = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    /// Turns `target` to no local rotation; only the first call counts.
    void ChangeObjectRotation(engine::Transform& target);
    /// Swings the gate's child 0 to +90° and child 1 to -90° about y; only the first call counts.
    void OpenGate(engine::Transform& gate);

private:
    bool counts(const engine::Entity* other) const;
};

} // namespace game
