#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

/// The menu's own splash overlay, shown once per run of the game: a fade in, a few seconds of splash,
/// a fade out, then the main menu.
class loading : public engine::Component {
public:
    engine::Ref<engine::Entity> Mainmenu;
    /// Carries the open/close animation that fades the overlay.
    engine::Ref<engine::Entity> fadePanel;
    /// Set once the overlay has been shown in this run.
    static inline bool splashShownOnce = false;

    void Start() override;

private:
    engine::Routine showSplash();
};

} // namespace game
