#pragma once

#include "engine/core/Component.h"

namespace game {

/// The buy guide's pointing hand: it stays on the first locked car the garage's row shows, which is
/// what the guide tells the player to tap, and hides while no locked car is in view.
class BuyGuidePointer : public engine::Component {
public:
    void LateUpdate() override;

private:
    void place();
};

} // namespace game
