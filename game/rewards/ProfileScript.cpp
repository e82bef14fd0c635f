/*
 * Runs the panel where a new player enters a profile. OnEnable hides it if a name is already
 * stored, else resets year and flag and starts the guided highlight. The highlight moves by
 * reparenting rows under the overlay Panel: first the name row, then the year row in
 * HighlightYearParent, until HighlightCountryParent puts them back and hides the overlay.
 * ChangeYear and SelectFlag only change fields in memory; SetProfileStats checks name and year,
 * then writes everything to the preferences.
 */
#include "game/rewards/ProfileScript.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ScaleTweener.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiImage.h"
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

void showOutline(const std::vector<engine::Ref<engine::UiImage>>& outlines, std::int32_t n, bool on) {
    if (n >= 0 && static_cast<std::size_t>(n) < outlines.size()) {
        if (engine::UiImage* o = outlines[static_cast<std::size_t>(n)].get()) {
            o->entity().setActive(on);
        }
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
    // The gate is the "Name" key, which SetProfileStats writes only after both of its checks pass.
    if (prefs().hasKey("Name")) {
        entity().setActive(false);
        return;
    }
    if (engine::Text* year = YearText.get()) {
        year->setText(kNoYear);
    }
    CurentYear = 2000;
    // The outline goes off while CurrentFlag still holds the old index, the only record of which
    // one is lit; SelectFlag keeps the same order.
    showOutline(FlagOutlines, CurrentFlag, false);
    CurrentFlag = 14;
    showOutline(FlagOutlines, CurrentFlag, true);
    SetFlags();
    if (!TutorialComplete) {
        if (engine::Entity* row = nameParentObj.get(); row && Panel) {
            row->setParent(Panel.get(), false);
            Panel->setActive(true);
        }
    }
}

void ProfileScript::SelectFlag(int n) {
    showOutline(FlagOutlines, CurrentFlag, false);
    CurrentFlag = n;
    showOutline(FlagOutlines, CurrentFlag, true);
}

void ProfileScript::SetFlags() {
    // Stops at the shorter list, so an outline without a sprite, or a sprite without an outline,
    // is passed over.
    for (std::size_t i = 0; i < FlagOutlines.size() && i < AllFlags.size(); ++i) {
        const engine::UiImage* outline = FlagOutlines[i].get();
        engine::Entity* cell = outline ? outline->entity().parent() : nullptr;
        engine::Entity* picture = cell && cell->childCount() > 0 ? cell->child(0) : nullptr;
        if (auto* img = picture ? picture->getComponent<engine::UiImage>() : nullptr) {
            img->sprite = AllFlags[i];
        }
    }
}

void ProfileScript::HighlightYearParent() {
    // Once the guide has ended, a later call must not bring the overlay back.
    if (TutorialComplete || !Panel) {
        return;
    }
    engine::Entity* box = Panel->parent();
    if (engine::Entity* name = nameParentObj.get()) {
        name->setParent(box, false);
    }
    if (engine::Entity* year = yearParentObj.get()) {
        year->setParent(Panel.get(), false);
    }
    Panel->setActive(true);
}

void ProfileScript::HighlightCountryParent() {
    if (Panel) {
        if (engine::Entity* year = yearParentObj.get()) {
            year->setParent(Panel->parent(), false);
        }
        // The name row too, for a player who chose the year before finishing the name.
        if (engine::Entity* name = nameParentObj.get(); name && name->parent() == Panel.get()) {
            name->setParent(Panel->parent(), false);
        }
        Panel->setActive(false);
    }
    TutorialComplete = true;
    if (engine::Entity* create = CreateButton.get()) {
        // AddTweenScale comes first so that the ScaleTweener fetched on the next line exists; one
        // that is already there keeps its settings.
        AddTweenScale(*create);
        create->getComponent<engine::ScaleTweener>()->setEnabled(true);
    }
}

void ProfileScript::AddTweenScale(engine::Entity& object) {
    if (object.getComponent<engine::ScaleTweener>()) {
        return;
    }
    auto& pulse = object.addComponent<engine::ScaleTweener>();
    pulse.duration = 0.5f;
    pulse.style = engine::Tweener::Style::PingPong;
    pulse.from = engine::Vector3{0.95f, 0.95f, 0.95f};
    pulse.to = engine::Vector3{1.05f, 1.05f, 1.05f};
}

void ProfileScript::ScrollValueChanged(engine::Vector2 position) {
    // The cast truncates: a position of 0.537 is kept as 53.
    ScrollValue = static_cast<std::int32_t>(position.x * 100.0f);
}

void ProfileScript::ChangeYear(int direction) {
    tapSound();
    engine::Log::info("Current Direction : " + std::to_string(direction) + " Current Year : " +
                      std::to_string(CurentYear) + " Max Range : " + std::to_string(YearRangeMax));
    // At either end of the range the year stays put, but the text below is still rewritten, so any
    // press replaces the dashes. From the initial 2000 the first press shows 2001 or 1999;
    // choosing 2000 itself takes a press back.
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
    // The placeholder text is the mark for "no year chosen", because CurentYear already holds 2000
    // by then. Without a year text this check is skipped and CurentYear is stored as it is.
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
