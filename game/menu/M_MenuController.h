#pragma once

namespace game {

/// The main menu's controller; for now only the class-wide flag the gameplay scene keeps.
class M_MenuController {
public:
    /// The current gameplay run was started from the menu (not by next level or a checkpoint).
    static inline bool comingFromMainMenu = true;

    static void resetClassState();
};

} // namespace game
