#pragma once

#include "engine/core/Component.h"

namespace game {

/// Beside the level controller: keeps its low-time clock with the level clock while the level runs, so
/// the tick starts when the clock runs low, and silences the tick once the run has ended.
class LowTimeTick : public engine::Component {
public:
    void Update() override;

private:
    bool started_ = false;
};

} // namespace game
