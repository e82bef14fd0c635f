#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace game {

class GameEconomy;
class LevelSetting;
class M_MenuController;
class ProfileScript;

/// The first-run flow of the menu scene: sends a new player into the tutorial, then shows the profile
/// panel, tops up the coins and starts the first two levels directly.
class FlowManager : public engine::Component {
public:
    /// The level being played is the tutorial.
    static inline bool isTutorialLevel = false;
    /// The tutorial was restarted after a failure.
    static inline bool TutorialFailed = false;
    /// Coins a starting player is topped up with, and the balance below which the top-up happens.
    static constexpr std::int32_t kStarterCoins = 4500;
    /// Arcade level the second directly started run plays.
    static constexpr std::int32_t kSecondLevel = 2;

    /// The profile panel shown while no profile is saved.
    engine::Ref<ProfileScript> profileScript;
    engine::Ref<M_MenuController> _MMController;
    engine::Ref<LevelSetting> levelSetting;
    /// The economy whose vehicles and level records the flow reads; the shared one when null.
    GameEconomy* gameEconomy = nullptr;

    /// "Level1": a level has been completed at least once.
    static std::int32_t Level1();
    static void Level1(std::int32_t value);
    /// "Level2": the second directly started level has been completed.
    static std::int32_t Level2();
    static void Level2(std::int32_t value);

    /// The tutorial is due exactly while "GameTutorial" is 0.
    void Awake() override;
    /// Runs the flow each time the object is switched on.
    void OnEnable() override;
    /// Starts the tutorial level through the menu's loading bar.
    void LoadTutorialLevel();

    static void resetClassState();

private:
    GameEconomy& economy() const;
    void startLevelDirectly(int vehicle, std::int32_t level);
};

} // namespace game
