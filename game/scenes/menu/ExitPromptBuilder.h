#pragma once

namespace engine {
class Scene;
}

namespace game {

class AppExitScript;

/// Builds the back-key quit prompt: its own canvas (kept across scene loads with the prompt) holding a
/// dimmed "QUIT?" box with QUIT and STAY buttons, switched off until Escape opens it.
class ExitPromptBuilder {
public:
    /// Sorting order of the prompt's canvas: above the menu's screens and popups.
    static constexpr int kCanvasOrder = 90;

    static AppExitScript& build(engine::Scene& scene);
};

} // namespace game
