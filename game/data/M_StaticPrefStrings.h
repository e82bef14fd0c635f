#pragma once

#include <string>

namespace game {

/// The shared preference key names and the few typed accessors over them.
class M_StaticPrefStrings {
public:
    static constexpr const char* No_of_Coins = "M_No_of_Coins";
    static constexpr const char* No_Of_Diamond = "M_No_Of_Diamond";
    static constexpr const char* M_SFX_VOLUME = "M_SFX_VOLUME";
    static constexpr const char* M_Music_VOLUME = "M_Music_VOLUME";
    static constexpr const char* M_Vibration = "M_Vibration";
    static constexpr const char* RaceMode_Unlocked = "RaceMode_Unlocked";
    static constexpr const char* ChallengeMode_Unlocked = "ChallengeMode_Unlocked";
    static constexpr const char* _str_DeadCountInThisLevel = "deadCount_ForStars";
    static constexpr const char* _BonuseLevel_No = "_BonuseLevel_No";
    static constexpr const char* ENEMYTEMPNAME = "enemyTempraryName";

    /// Failures since the last completion or menu visit.
    static int _deadCountInThisLevel();
    static void _deadCountInThisLevel(int v);
    /// Number (1 to 4) of the next bonus level; storing more than 4 wraps to 1.
    static int BonuseLevelNo();
    static void BonuseLevelNo(int v);
    static float Get_SFX_Volume();
    static void Set_SFX_Volume(float v);
    static float Get_Music_Volume();
    static void Set_Music_Volume(float v);
    static int Get_VibrationOnOff();
    static void Set_VibrationOnOff(int v);
    /// The opponent's display name; "Alex" is stored on the first read.
    static std::string GetCurrentEnemyName();
    static void SetCurrentEnemyName(const std::string& name);
};

} // namespace game
