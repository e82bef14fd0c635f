#pragma once

#include "engine/core/Component.h"

namespace game {

/// The finish line of a bonus level: the player's car crossing it ends the bonus level.
class BonusFinish : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool crossed_ = false;
};

} // namespace game
