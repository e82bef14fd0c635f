/*
 * Reads and writes single settings through the current preferences, keeping no copy here, so a
 * getter asks the store again on every call. The numeric getters supply a default for a missing
 * key: 0 for the dead count and 1 for the bonus level, both volumes and vibration.
 */
#include "game/data/M_StaticPrefStrings.h"

#include "engine/platform/Preferences.h"

namespace game {

namespace {
engine::Preferences& prefs() {
    return engine::Preferences::current();
}
} // namespace

int M_StaticPrefStrings::_deadCountInThisLevel() {
    return prefs().getInt(_str_DeadCountInThisLevel, 0);
}
void M_StaticPrefStrings::_deadCountInThisLevel(int v) {
    prefs().setInt(_str_DeadCountInThisLevel, v);
}

int M_StaticPrefStrings::BonuseLevelNo() {
    return prefs().getInt(_BonuseLevel_No, 1);
}
void M_StaticPrefStrings::BonuseLevelNo(int v) {
    prefs().setInt(_BonuseLevel_No, v);
    // After bonus level 4 a caller may store 5: it reads back above 4 and is replaced by 1. Zero
    // and negative numbers stay as given.
    if (prefs().getInt(_BonuseLevel_No, 1) > 4) {
        prefs().setInt(_BonuseLevel_No, 1);
    }
}

float M_StaticPrefStrings::Get_SFX_Volume() {
    return prefs().getFloat(M_SFX_VOLUME, 1.0f);
}
void M_StaticPrefStrings::Set_SFX_Volume(float v) {
    prefs().setFloat(M_SFX_VOLUME, v);
}
float M_StaticPrefStrings::Get_Music_Volume() {
    return prefs().getFloat(M_Music_VOLUME, 1.0f);
}
void M_StaticPrefStrings::Set_Music_Volume(float v) {
    prefs().setFloat(M_Music_VOLUME, v);
}
int M_StaticPrefStrings::Get_VibrationOnOff() {
    return prefs().getInt(M_Vibration, 1);
}
void M_StaticPrefStrings::Set_VibrationOnOff(int v) {
    prefs().setInt(M_Vibration, v);
}

std::string M_StaticPrefStrings::GetCurrentEnemyName() {
    // Saving the default, not just returning it, lets code that reads this key directly find the
    // same name.
    if (!prefs().hasKey(ENEMYTEMPNAME)) {
        prefs().setString(ENEMYTEMPNAME, "Alex");
    }
    return prefs().getString(ENEMYTEMPNAME, "");
}

void M_StaticPrefStrings::SetCurrentEnemyName(const std::string& name) {
    prefs().setString(ENEMYTEMPNAME, name);
}

} // namespace game
