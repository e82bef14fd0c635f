#include "game/rewards/ProfileScript.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRect.h"
#include "engine/util/Log.h"
#include "game/menu/M_MenuController.h"
#include "game/vehicle/SoundManager.h"

#include <string>

namespace game {

namespace {
constexpr const char* kNoYear = "----";
constexpr std::int32_t kStartRank = 67;

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

void shake(const engine::Ref<engine::UiRect>& field) {
    if (engine::UiRect* rt = field.get()) {
        engine::tweens::punchPosition(rt->transform(), {0.0f, 2.0f, 0.0f}, 2.0f, 5, 1.0f);
    }
}

void tapSound() {
    if (SoundManager* sound = SoundManager::_instance.get()) {
        sound->PlayButtonTapSound();
    }
}
} // namespace

bool ProfileScript::ProfileSaved() {
    return prefs().getInt("ProfileSaved", 0) == 1;
}

void ProfileScript::OnEnable() {
    if (prefs().hasKey("Name")) {
        entity().setActive(false);
        return;
    }
    if (engine::Text* year = YearText.get()) {
        year->setText(kNoYear);
    }
    CurentYear = 2000;
    CurrentFlag = 14;
}

void ProfileScript::ChangeYear(int direction) {
    tapSound();
    engine::Log::info("Current Direction : " + std::to_string(direction) + " Current Year : " +
                      std::to_string(CurentYear) + " Max Range : " + std::to_string(YearRangeMax));
    if (direction == 1 && CurentYear < YearRangeMax) {
        ++CurentYear;
    } else if (direction == 0 && CurentYear > YearRangeMin) {
        --CurentYear;
    }
    if (engine::Text* year = YearText.get()) {
        year->setText(std::to_string(CurentYear));
    }
}

void ProfileScript::SetProfileStats() {
    const engine::TextInput* field = PlayerName.get();
    const std::string name = field ? field->text() : std::string();
    const engine::Text* year = YearText.get();
    if (name.empty()) {
        shake(PlayerNameParent);
        return;
    }
    if (year && year->text() == kNoYear) {
        shake(yearParent);
        return;
    }
    prefs().setString("Name", name);
    prefs().setInt("Year", CurentYear);
    prefs().setInt("Flag", CurrentFlag);
    prefs().setInt("Rank", kStartRank);
    tapSound();
    if (M_MenuController* menu = MenuController.get()) {
        menu->MovetoVehicalSelection(Menu.get());
    }
    entity().setActive(false);
    prefs().setInt("ProfileSaved", 1);
}

} // namespace game
