#include "game/autopilot/FirstRunAutopilot.h"

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/util/Log.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/MenuAutopilot.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/GameManagerScript.h"
#include "game/menu/DollyviewHandler.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"

#include <cmath>
#include <limits>
#include <string>

namespace game {

namespace {
// A finger of its own, apart from the driving and level-picking autopilots'.
constexpr std::int64_t kTapFinger = 13;
// Frames a tap takes to land and the screen to answer it.
constexpr int kTapFrames = 4;
// A purchase plays the unlock celebration; this leaves it time to start before the menu is read again.
constexpr int kBuyFrames = 30;
// The celebration's banners fly out after its Next; another tap meanwhile would start them over.
constexpr int kCelebrationCloseFrames = 120;
// Taps on a car button before the garage is left alone: the row may hold it out of reach.
constexpr int kBuyTries = 3;
// The main menu must hold this long before the run counts as home: the first-run flow may still start
// a level from the menu's first frame.
constexpr int kHomeFrames = 60;
// Frames after a level tap by which the menu's loading bar shows.
constexpr int kLoadingShowsWithin = 30;
// What the profile panel shows for a year not chosen yet.
constexpr std::string_view kNoYear = "----";

bool tapped(const engine::Button* b) {
    return ScreenTouch::tap(b, kTapFinger);
}
} // namespace

void FirstRunAutopilot::Awake() {
    engine::keepAcrossScenes(&entity());
    Autopilot& pilot = entity().addComponent<Autopilot>();
    // It plays every level that comes up, retrying failures, until this one says the run is over.
    pilot.levelsToPlay = std::numeric_limits<int>::max();
    pilot.homeAfterWin = true;
    pilot_ = &pilot;
}

std::vector<LevelResult> FirstRunAutopilot::results() const {
    const Autopilot* pilot = pilot_.get();
    return pilot ? pilot->results() : std::vector<LevelResult>{};
}

int FirstRunAutopilot::levelsWon() const {
    int won = 0;
    for (const LevelResult& r : results()) {
        won += r.outcome == "completed" && r.level >= 1 ? 1 : 0;
    }
    return won;
}

void FirstRunAutopilot::Update() {
    if (finished_) {
        return;
    }
    if (busy_ > 0) {
        --busy_;
        return;
    }
    if (answerConsent()) {
        return;
    }
    if (GameManagerScript::Instance()) {
        // A level is up: the driving autopilot has it.
        dropMenuPilot();
        return;
    }
    if (M_MenuController* menu = M_MenuController::_instance.get()) {
        inMenu(*menu);
    }
}

bool FirstRunAutopilot::answerConsent() {
    const engine::Entity* dialog = engine::Entity::find("ConsentDialog");
    if (!ScreenTouch::shown(dialog)) {
        return false;
    }
    if (tapped(ScreenTouch::buttonNamed(dialog, "Yes"))) {
        engine::Log::info("FirstRunAutopilot: agreed to the consent dialog");
        waitFrames(kTapFrames);
    }
    return true;
}

void FirstRunAutopilot::inMenu(M_MenuController& menu) {
    if (&menu != visit_.get()) {
        // A new visit: the garage gets a look before the next level.
        visit_ = &menu;
        garageDone_ = false;
        buyTries_ = 0;
        busy_ = 0;
        rewards_.newVisit();
        dropMenuPilot();
    }
    if (fillProfile()) {
        return;
    }
    // The chests and the daily gift come first, while the menu's main screen shows them.
    if (!menuPilot_ && rewards_.inMenu(menu)) {
        waitFrames(kTapFrames);
        return;
    }
    // A bought car's celebration has the screen until its Next is tapped.
    const M_CarEconomy* garage = M_CarEconomy::_instance.get();
    const DollyviewHandler* unlock = garage ? garage->_dollyView.get() : nullptr;
    if (unlock && ScreenTouch::shown(unlock->UnlockUICanvas)) {
        if (tapped(ScreenTouch::buttonNamed(unlock->UnlockUICanvas.get(), "Next"))) {
            waitFrames(kCelebrationCloseFrames);
        }
        return;
    }
    if (!menu.entity().activeInHierarchy()) {
        return;
    }
    const Autopilot* pilot = pilot_.get();
    if (levelsWon() >= levelsToPlay || (pilot && pilot->reachedLastLevel())) {
        headHome(menu);
        return;
    }
    if (menuPilot_) {
        pickLevel();
        return;
    }
    switch (menu.currentScreen()) {
    case M_MenuController::SelectScreen::menuScreen:
        if (tapped(ScreenTouch::buttonNamed(menu._MenuPanel.get(), "PlayBtn"))) {
            waitFrames(kTapFrames);
        }
        break;
    case M_MenuController::SelectScreen::vehicalSelection:
        if (!garageDone_) {
            shopGarage();
        } else {
            leaveGarage();
        }
        break;
    default:
        pickLevel();
        break;
    }
}

bool FirstRunAutopilot::fillProfile() {
    const engine::Entity* panel = engine::Entity::find("ProfilePanel");
    if (!ScreenTouch::shown(panel)) {
        return false;
    }
    const engine::Entity* row = panel->findDescendant("PlayerNameParent");
    engine::TextInput* field = row ? row->getComponent<engine::TextInput>() : nullptr;
    const engine::Entity* yearRow = panel->findDescendant("YearText");
    const engine::Text* year = yearRow ? yearRow->getComponent<engine::Text>() : nullptr;
    engine::ScriptedInput* s = ScreenTouch::script();
    engine::Vector2 at;
    if (!s) {
        return true;
    }
    if (field && field->text().empty() && !typedName_) {
        if (!field->isFocused()) {
            if (ScreenTouch::centreOf(row, at)) {
                s->tap(at, kTapFinger).wait();
            }
        } else {
            // Letters only: the name field's keyboard knows a to z, digits and space.
            for (const char* c = playerName; *c; ++c) {
                const int letter = *c - 'a';
                if (letter >= 0 && letter < 26) {
                    s->pressKey(static_cast<engine::Key>(static_cast<int>(engine::Key::A) + letter)).wait();
                }
            }
            s->pressKey(engine::Key::Enter).wait();
            typedName_ = true;
        }
        waitFrames(kTapFrames);
        return true;
    }
    if (year && year->text() == kNoYear) {
        tapped(ScreenTouch::buttonNamed(panel, "YearUp"));
    } else if (tapped(ScreenTouch::buttonNamed(panel, "CreateButton"))) {
        engine::Log::info("FirstRunAutopilot: saved the profile");
        typedName_ = false;
    }
    waitFrames(kTapFrames);
    return true;
}

void FirstRunAutopilot::shopGarage() {
    M_CarEconomy* garage = M_CarEconomy::_instance.get();
    const auto& cars = GameEconomy::shared().vehicles;
    int next = -1;
    for (std::size_t i = 0; i < cars.size() && next < 0; ++i) {
        next = cars[i].Unlocked() ? -1 : static_cast<int>(i);
    }
    const int coins = engine::Preferences::current().getInt(M_StaticPrefStrings::No_of_Coins, 0);
    if (!garage || next < 0 || buyTries_ >= kBuyTries ||
        static_cast<float>(coins) < std::ceil(garage->CoinsToBuyCar(next))) {
        garageDone_ = true;
        return;
    }
    const engine::Entity* panel = garage->_vehicalPanel.get();
    if (garage->OnHoverCar != next) {
        ++buyTries_;
        tapped(ScreenTouch::buttonNamed(panel, "Car" + std::to_string(next)));
        waitFrames(kTapFrames);
        return;
    }
    if (tapped(ScreenTouch::buttonNamed(panel, "BuyCoins"))) {
        engine::Log::info("FirstRunAutopilot: bought car " + std::to_string(next));
        ++bought_;
        waitFrames(kBuyFrames);
    }
    garageDone_ = true;
}

void FirstRunAutopilot::leaveGarage() {
    M_CarEconomy* garage = M_CarEconomy::_instance.get();
    const engine::Entity* panel = garage ? garage->_vehicalPanel.get() : nullptr;
    if (!garage) {
        return;
    }
    if (tapped(ScreenTouch::buttonNamed(panel, "Next"))) {
        waitFrames(kTapFrames);
        return;
    }
    // Next shows only for the equipped car: back to the car it drives, equipped again if need be. A
    // bought car stays in the garage; the levels are played with the car the autopilot knows.
    const auto& cars = GameEconomy::shared().vehicles;
    int driven = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        driven = cars[i].Equipped() ? static_cast<int>(i) : driven;
    }
    if (garage->OnHoverCar != driven) {
        tapped(ScreenTouch::buttonNamed(panel, "Car" + std::to_string(driven)));
    } else {
        tapped(ScreenTouch::buttonNamed(panel, "Equip"));
    }
    waitFrames(kTapFrames);
}

void FirstRunAutopilot::pickLevel() {
    if (!menuPilot_) {
        MenuAutopilot& pilot = entity().addComponent<MenuAutopilot>();
        pilot.mode = mode;
        pilot.route = {"ModesBtn"};
        menuPilot_ = &pilot;
        return;
    }
    if (!menuPilot_->finished()) {
        return;
    }
    if (menuPilot_->tappedLevel() == 0) {
        engine::Log::error("FirstRunAutopilot: no level of mode " + std::to_string(mode) + " to play");
        finished_ = true;
        return;
    }
    // A tap on a row that is still settling can end as a drag: no loading bar, so the level is picked
    // again.
    const M_MenuController* menu = visit_.get();
    if (menu && ScreenTouch::shown(menu->LoadingPanel2)) {
        sinceTap_ = 0;
    } else if (++sinceTap_ > kLoadingShowsWithin) {
        engine::Log::info("FirstRunAutopilot: the level tap did not take; picking again");
        sinceTap_ = 0;
        dropMenuPilot();
    }
}

void FirstRunAutopilot::headHome(M_MenuController& menu) {
    dropMenuPilot();
    // Home at last: the day's gift is claimed before the run ends.
    if (rewards_.claimGift(menu)) {
        homeFor_ = 0;
        waitFrames(kTapFrames);
        return;
    }
    if (menu.currentScreen() == M_MenuController::SelectScreen::menuScreen &&
        ScreenTouch::shown(menu._MenuPanel)) {
        if (++homeFor_ >= kHomeFrames) {
            engine::Log::info("FirstRunAutopilot: home with " + std::to_string(levelsWon()) + " levels won");
            finished_ = true;
        }
        return;
    }
    homeFor_ = 0;
    if (tapped(ScreenTouch::buttonNamed(nullptr, "BackBtn"))) {
        waitFrames(kTapFrames);
    }
}

void FirstRunAutopilot::dropMenuPilot() {
    if (MenuAutopilot* pilot = menuPilot_.get()) {
        engine::destroy(pilot);
    }
    menuPilot_ = nullptr;
}

} // namespace game
