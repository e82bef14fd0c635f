#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// The back-key quit prompt: Escape opens a panel asking whether to quit and holds the world still.
/// The first one lives across scene loads, a later copy removes itself. In a level the back key
/// belongs to the HUD's pause, so the prompt leaves it alone there.
class AppExitScript : public engine::Component {
public:
    static inline engine::Ref<AppExitScript> _instance;
    static void resetClassState();

    /// The prompt's panel.
    engine::Ref<engine::Entity> PanelBg;

    void Awake() override;
    void Update() override;
    /// Quits the app.
    void Btn_Yes();
    /// Closes the prompt; the world runs again a frame later.
    void Btn_No();
    /// Whether the prompt is up.
    bool shown() const { return shown_; }

private:
    engine::Routine exitAd();
    engine::Routine resumeNextFrame();
    bool shown_ = false;
};

} // namespace game
