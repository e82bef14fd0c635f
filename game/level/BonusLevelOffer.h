#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// On the completion screen: shows the bonus-level button when the completed level offers one, and
/// starts the bonus level when it is tapped.
class BonusLevelOffer : public engine::Component {
public:
    /// The button's object.
    engine::Ref<engine::Entity> button;

    /// Decides the button each time the completion screen comes up.
    void OnEnable() override;
    /// The button's action: loads the gameplay scene with the next bonus level.
    void PlayBonusLevel();

private:
    bool loading_ = false;
};

} // namespace game
