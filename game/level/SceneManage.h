#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The small scene loader through which the game loads the menu and the gameplay scene, resetting the
/// level flags on the way.
class SceneManage : public engine::Component {
public:
    /// Build indexes of the three scenes.
    static constexpr int kStartUpScene = 0;
    static constexpr int kMenuScene = 1;
    static constexpr int kGameplayScene = 2;

    /// The loader of the current scene, or null.
    static inline engine::Ref<SceneManage> _instance;

    /// Registers this loader when no live one is registered; in the menu scene, forgets the checkpoint
    /// of the level left behind.
    void Awake() override;

    /// Logs "loadMainMenu" and loads scene 0.
    static void loadMainMenu();
    /// Re-arms the automatic revive and loads the gameplay scene.
    static void loadGameplay();
    /// Logs "RestartGameplay", drops a pending checkpoint restart, inverts `comingFromMainMenu` and
    /// loads the gameplay scene.
    static void RestartGameplay();
};

} // namespace game
