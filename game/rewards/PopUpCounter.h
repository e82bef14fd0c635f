#pragma once

#include "engine/core/Component.h"

namespace game {

/// A rate-us trigger: each time its object shows while four Arcade levels are open, the popup manager
/// counts one.
class PopUpCounter : public engine::Component {
public:
    /// Brings "LevelsUnlocked" up to date with the level records, then checks it.
    void OnEnable() override;
    void CheckCounterSetting();
};

} // namespace game
