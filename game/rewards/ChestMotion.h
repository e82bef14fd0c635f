#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {
class Entity;
}

namespace game {

/// The chest's moves on the treasure stage: it falls in, its lid swings open on the hinge while
/// "Open" is set ("OPENED" holds it wide), "Move" nudges it aside for the next card and "MoveUP" lifts it
/// out of view. Runs in real time times `speed`.
class ChestMotion : public engine::Component {
public:
    enum class State { Falling, Closed, OpeningAnimation, Opened, MovingUp };

    /// The hinge the lid turns on, and how far it opens (degrees about x).
    engine::Ref<engine::Entity> lid;
    float openAngle = 110.0f;
    float speed = 1.0f;

    void OnEnable() override;
    void Update() override;

    /// "Open", "OPENED".
    void SetBool(std::string_view name, bool on);
    /// "Move", "MoveUP".
    void SetTrigger(std::string_view name);
    State state() const { return state_; }
    bool isOpen() const { return open_ || opened_; }

private:
    void setLid(float degrees);

    State state_ = State::Falling;
    bool open_ = false;
    bool opened_ = false;
    float lidAngle_ = 0.0f;
    float clock_ = 0.0f;
    engine::Vector3 rest_;
};

} // namespace game
