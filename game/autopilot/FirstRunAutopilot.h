#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/autopilot/LevelResult.h"
#include "game/autopilot/RewardsPilot.h"

#include <cstdint>
#include <vector>

namespace game {

class Autopilot;
class M_MenuController;
class MenuAutopilot;

/// Plays a fresh install from launch as a new player would, with fingers on the screen: agrees to the
/// consent dialog, sits through the splash, loading bars and intro, drives the tutorial, fills in the
/// profile panel, then plays levels chosen in the menu, going home after each win and buying the next
/// car in the garage whenever the coins cover it. Done once the levels asked for are won and the main
/// menu shows. Lives across scene loads.
class FirstRunAutopilot : public engine::Component {
public:
    /// Levels (besides the tutorial) to win before it is done.
    int levelsToPlay = 1;
    /// Mode picked in the level selection: 1 Arcade, 2 Racing, 3 Challenge.
    std::int32_t mode = 1;
    /// Name typed into the profile panel.
    const char* playerName = "pilot";

    void Awake() override;
    void Update() override;

    /// Every run the driving autopilot saw, the tutorial's first.
    std::vector<LevelResult> results() const;
    /// Levels won after the tutorial.
    int levelsWon() const;
    /// Cars bought in the garage.
    int carsBought() const { return bought_; }
    /// The levels asked for are won and the main menu shows, or it got stuck and gave up.
    bool finished() const { return finished_; }

private:
    void inMenu(M_MenuController& menu);
    bool answerConsent();
    bool fillProfile();
    void shopGarage();
    void leaveGarage();
    void headHome(M_MenuController& menu);
    void pickLevel();
    void dropMenuPilot();
    void waitFrames(int frames) { busy_ = frames; }

    // A finger of its own for the chests and gifts.
    static constexpr std::int64_t kRewardsFinger = 14;
    RewardsPilot rewards_{kRewardsFinger};
    engine::Ref<Autopilot> pilot_;
    engine::Ref<MenuAutopilot> menuPilot_;
    engine::Ref<M_MenuController> visit_;
    bool garageDone_ = false;
    bool typedName_ = false;
    bool finished_ = false;
    int busy_ = 0;
    int bought_ = 0;
    int buyTries_ = 0;
    int homeFor_ = 0;
    int sinceTap_ = 0;
};

} // namespace game
