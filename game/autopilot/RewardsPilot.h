#pragma once

#include <cstdint>

namespace game {

class M_MenuController;

/// How the autopilots deal with the rewards, with fingers on the screen as a player would: the chest
/// popups at the finish, and in the menu the daily gift and the chests (start opening the first one,
/// wait out a short timer, open a ready chest and tap its cards out).
class RewardsPilot {
public:
    /// A chest whose opening ends within this is waited for (a Common chest after level 2); a longer one
    /// is left for a later visit.
    static constexpr double kWaitForChestSeconds = 10.0 * 60.0;

    explicit RewardsPilot(std::int64_t finger) : finger_(finger) {}

    /// Taps away the chest-won popup or the full-slots notice when one shows; true when it tapped.
    static bool takeChestPopup(std::int64_t finger);

    /// A new visit to the menu: the chests get another look.
    void newVisit() { chestsDone_ = false; }
    /// One step in the menu for the chests; true while they have the screen (the caller waits).
    bool inMenu(M_MenuController& menu);
    /// One step towards claiming the day's gift, once per run; true while the gift has the screen.
    bool claimGift(M_MenuController& menu);

private:
    bool chests(M_MenuController& menu);
    bool chestWork() const;

    std::int64_t finger_;
    bool chestsDone_ = false;
    bool giftDone_ = false;
    int sinceChestTap_ = 0;
};

} // namespace game
