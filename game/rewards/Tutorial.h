#pragma once

#include <cstdint>

namespace game {

/// The tutorial flags, kept in the preference store.
class Tutorial {
public:
    /// "GameTutorial": 1 once the tutorial level has been finished.
    static std::int32_t Game_tutorial();
    static void Game_tutorial(std::int32_t value);
    /// "TutorialCutscene": 1 after a restart on the tutorial level.
    static std::int32_t tutorial_Cutscene();
    static void tutorial_Cutscene(std::int32_t value);
    /// "TutorialCompleted".
    static std::int32_t tutorial_Completed();
    static void tutorial_Completed(std::int32_t value);
};

} // namespace game
