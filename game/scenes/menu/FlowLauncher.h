#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// Switches the first-run flow on at the menu's first frame while it still has work to do (the
/// tutorial, or either of the two first levels), the way the menu does once the intro has been seen.
class FlowLauncher : public engine::Component {
public:
    /// The object of the menu's `FlowManager`, kept off until it is needed.
    engine::Ref<engine::Entity> flowManager;

    /// Decides whether the flow runs.
    void Start() override;
};

} // namespace game
