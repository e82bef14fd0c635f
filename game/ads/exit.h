#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// The animated back-key quit prompt: Escape pops the panel open and holds the world still; closing
/// pops it shut. The first one lives across scene loads, a later copy removes itself. In a level the
/// back key belongs to the HUD's pause.
class exit : public engine::Component {
public:
    static inline engine::Ref<exit> _instance;
    static void resetClassState();

    /// The prompt's panel; it carries the open/close toggle animation.
    engine::Ref<engine::Entity> ExitPanel;
    /// The player's car, when the scene has one on creation.
    engine::Ref<engine::Entity> player;

    void Awake() override;
    void Update() override;
    /// Opens the prompt.
    void Exit();
    /// Closes it, unless a close is already under way.
    void exitclose();
    /// Quits the app.
    void Quit();
    /// Whether the prompt is open or opening.
    bool exitInProgress() const { return exiting_; }

private:
    void togglePanel();
    engine::Routine exitAd();
    bool exiting_ = false;
    bool closing_ = false;
};

} // namespace game
