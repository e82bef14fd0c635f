#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hazards/CarPresence.h"

#include <vector>

namespace engine {
class RotationTweener;
}

namespace game {

/// Swing gates that open as a car drives into the trigger and close behind it once it has left.
class Enterance : public engine::Component {
public:
    /// The gate wings, each turned by its rotation tweener.
    std::vector<engine::Ref<engine::RotationTweener>> enterancegate;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void swing(bool open);

    CarPresence cars_;
};

} // namespace game
