#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

/// A plain timed splash that loads the menu after a few seconds, with a retry when offline.
class splash : public engine::Component {
public:
    engine::Ref<engine::Entity> Splash;

    void Start() override;
    /// Loads the menu after 6.5 s when the internet is reachable.
    void RetryConnection();
    void turnOFFSplash();

private:
    engine::Routine loadMenuAfter(float seconds);
};

} // namespace game
