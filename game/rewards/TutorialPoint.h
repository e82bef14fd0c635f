#pragma once

#include "engine/core/Component.h"

namespace game {

/// The rotate hint: the first time ever the player's car passes it, the world slows down for a second
/// so the rotate buttons get noticed.
class TutorialPoint : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void TurnOffTutorial();

private:
    engine::Routine endSoon();
};

} // namespace game
