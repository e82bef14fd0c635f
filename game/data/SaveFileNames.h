/*
 * Fixes the spelling of the save file's elements and attributes in one place for the setters that
 * write them. SaveFileNames holds the single strings, and LevelSaveNames groups eight of them into
 * one set per mode, which LevelRecord takes as its template argument. The strings are the stored
 * format: changing one means entries already saved under the old word are no longer found by that
 * name.
 */
#pragma once

namespace game {

/// Element and attribute names of the save file.
struct SaveFileNames {
    static constexpr const char* xmlConfigVersion = "ConfigVersion";
    static constexpr const char* UserStatsRoot = "UserStats";
    static constexpr const char* Exp = "Exp";
    // Used in two places: the player's level under UserStats and an Arcade record under Levels.
    // Only the parent tells them apart, so never look this name up without it.
    static constexpr const char* Level = "Level";
    // Here the constant's name and the stored word differ: User_Coins is saved under Coins, and
    // User_Gems under Gems.
    static constexpr const char* SoftCurrency = "Coins";
    static constexpr const char* HardCurrency = "Gems";
    static constexpr const char* Stars = "Stars";
    static constexpr const char* CurrentCharacter = "CurrentCharacter";
    static constexpr const char* CurrentVehicle = "CurrentVehicle";
    static constexpr const char* CharactersRoot = "Characters";
    static constexpr const char* Character = "Character";
    static constexpr const char* VehiclesRoot = "Vehicles";
    static constexpr const char* Vehicle = "Vehicle";
    static constexpr const char* LevelsRoot = "Levels";
    // Racing and Challenge have their own parents and elements, so level 3 of one mode and level 3
    // of another are separate entries.
    static constexpr const char* Level_Racing = "Level_Racing";
    static constexpr const char* LevelsRoot_Racing = "Levels_Race_Racing";
    static constexpr const char* Level_Challenge = "Level_Challenge";
    static constexpr const char* LevelsRoot_Challenge = "Levels_Race_Challenge";

    // Attribute that holds the number of a UserStats element, so 250 coins are stored as
    // value="250" on Coins.
    static constexpr const char* value = "value";
    // Tells apart siblings with the same element name, such as two vehicles, so it must be unique
    // under its parent.
    static constexpr const char* id = "id";
    static constexpr const char* unlocked = "unlocked";
    static constexpr const char* equipped = "equipped";
    static constexpr const char* completed = "completed";
    static constexpr const char* highScore = "highScore";
    static constexpr const char* mostStars = "mostStars";
    static constexpr const char* mostGems = "mostGems";
    static constexpr const char* bestTime = "bestTime";
    static constexpr const char* bailOutDistance = "bailOutDistance";
    // The suffix is part of the stored attribute name: a racing record has highScore_Racing, not
    // highScore.
    static constexpr const char* completed_Racing = "completed_Racing";
    static constexpr const char* highScore_Racing = "highScore_Racing";
    static constexpr const char* mostStars_Racing = "mostStars_Racing";
    static constexpr const char* mostGems_Racing = "mostGems_Racing";
    static constexpr const char* bestTime_Racing = "bestTime_Racing";
    static constexpr const char* bailOutDistance_Racing = "bailOutDistance_Racing";
    static constexpr const char* completed_Challenge = "completed_Challenge";
    static constexpr const char* highScore_Challenge = "highScore_Challenge";
    static constexpr const char* mostStars_Challenge = "mostStars_Challenge";
    static constexpr const char* mostGems_Challenge = "mostGems_Challenge";
    static constexpr const char* bestTime_Challenge = "bestTime_Challenge";
    static constexpr const char* bailOutDistance_Challenge = "bailOutDistance_Challenge";
};

/// The names one mode's level records use in the save file.
struct LevelSaveNames {
    // Parent that groups the mode's records; the next member names one record's element, and the
    // rest name its attributes.
    const char* root;
    const char* element;
    const char* completed;
    const char* highScore;
    const char* mostStars;
    const char* mostGems;
    const char* bestTime;
    const char* bailOutDistance;
};

// The inline keyword gives this object one address in the whole program. LevelRecord takes it by
// reference as a template argument, so a separate copy in each source file would make separate
// types. Values fill the members by position and all have the same type, so a swapped pair would
// still compile and save under the wrong name.
inline constexpr LevelSaveNames kArcadeLevelNames{SaveFileNames::LevelsRoot, SaveFileNames::Level,
                                                  SaveFileNames::completed,  SaveFileNames::highScore,
                                                  SaveFileNames::mostStars,  SaveFileNames::mostGems,
                                                  SaveFileNames::bestTime,   SaveFileNames::bailOutDistance};
inline constexpr LevelSaveNames kRacingLevelNames{
    SaveFileNames::LevelsRoot_Racing, SaveFileNames::Level_Racing,          SaveFileNames::completed_Racing,
    SaveFileNames::highScore_Racing,  SaveFileNames::mostStars_Racing,      SaveFileNames::mostGems_Racing,
    SaveFileNames::bestTime_Racing,   SaveFileNames::bailOutDistance_Racing};
inline constexpr LevelSaveNames kChallengeLevelNames{
    SaveFileNames::LevelsRoot_Challenge, SaveFileNames::Level_Challenge,
    SaveFileNames::completed_Challenge,  SaveFileNames::highScore_Challenge,
    SaveFileNames::mostStars_Challenge,  SaveFileNames::mostGems_Challenge,
    SaveFileNames::bestTime_Challenge,   SaveFileNames::bailOutDistance_Challenge};

} // namespace game
