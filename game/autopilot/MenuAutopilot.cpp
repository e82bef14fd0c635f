#include "game/autopilot/MenuAutopilot.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/util/Log.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/level/LevelSetting.h"
#include "game/menu/M_MenuController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
// Fingers of their own, apart from the driving autopilot's.
constexpr std::int64_t kTapFinger = 11;
constexpr std::int64_t kDragFinger = 12;
// Frames a tap takes to land and the screen to answer it.
constexpr int kTapFrames = 4;
// A drag moves the row at most this far (pixels), over this many frames, then holds still before the
// finger lifts so the row does not coast on; then the row gets time to settle.
constexpr float kMaxDrag = 600.0f;
constexpr int kDragFrames = 24;
constexpr int kHoldFrames = 6;
constexpr int kSettleFrames = 10;
// How far inside the row's window a button's centre must lie to be tapped, pixels on a 720-pixel-high
// screen; the row scales with the screen's height.
constexpr float kTapMargin = 120.0f;
constexpr float kMarginScreenHeight = 720.0f;
// A button that moved further than this since the last frame is still sliding: a tap on it would land
// beside it by the time the finger lifts, pixels.
constexpr float kStillWithin = 0.5f;
// The drag starts this far above the window's lower edge, below the buttons, so it presses none.
constexpr float kDragLift = 15.0f;
// Seconds without a route button on screen before the menu is asked for the level selection.
constexpr float kAskMenuAfter = 1.0f;

const char* const kCards[] = {"", "ArcadeMode", "RacingMode", "ChallengeMode"};
} // namespace

void MenuAutopilot::Update() {
    if (finished()) {
        return;
    }
    if (busy_ > 0) {
        --busy_;
        return;
    }
    const LevelSetting* levels = LevelSetting::_instance.get();
    if (levels && ScreenTouch::shown(levels->LvlScreenPanel)) {
        pickLevel(*levels);
    } else if (levels && ScreenTouch::shown(levels->ModePanel)) {
        pickMode(*levels);
    } else {
        followRoute();
    }
}

void MenuAutopilot::followRoute() {
    for (const std::string& name : route) {
        if (ScreenTouch::tap(ScreenTouch::buttonNamed(nullptr, name), kTapFinger)) {
            unrouted_ = 0.0f;
            waitFrames(kTapFrames);
            return;
        }
    }
    unrouted_ += engine::Engine::current().time().unscaledDeltaTime();
    if (unrouted_ < kAskMenuAfter || askedMenu_) {
        return;
    }
    // No button it knows leads on: the screens in between are not built yet, so it asks the menu.
    if (auto* menu = M_MenuController::_instance.get()) {
        engine::Log::info("MenuAutopilot: no button on screen leads to the levels; asking the menu");
        askedMenu_ = true;
        menu->ChangeScreen(M_MenuController::SelectScreen::levelScreen);
    }
}

void MenuAutopilot::pickMode(const LevelSetting& levels) {
    if (mode < 1 || mode > 3) {
        engine::Log::error("MenuAutopilot: there is no mode " + std::to_string(mode));
        gaveUp_ = true;
        return;
    }
    // The card was tapped and the mode's notice came up instead of its row.
    const auto& notice = mode == 3 ? levels._Challenge_Mode_Panel : levels._Race_Mode_Panel;
    if (mode != 1 && ScreenTouch::shown(notice)) {
        engine::Log::error("MenuAutopilot: mode " + std::to_string(mode) + " is locked");
        gaveUp_ = true;
        return;
    }
    if (ScreenTouch::tap(ScreenTouch::buttonNamed(levels.ModePanel.get(), kCards[mode]), kTapFinger)) {
        waitFrames(kTapFrames);
    }
}

void MenuAutopilot::pickLevel(const LevelSetting& levels) {
    // The row of another mode is up (back from a level of that mode): back to the cards first.
    if (LevelSetting::ModeNo != mode) {
        if (ScreenTouch::tap(ScreenTouch::buttonNamed(levels.LvlScreenPanel.get(), "BackBtn"), kTapFinger)) {
            waitFrames(kTapFrames);
        }
        return;
    }
    // The highest button that shows no padlock, as a player reads the row.
    const engine::Entity* target = nullptr;
    for (auto it = levels._levels.rbegin(); it != levels._levels.rend() && !target; ++it) {
        const engine::Entity* b = it->get();
        if (b && !ScreenTouch::shown(b->child(LevelSetting::kLockChild))) {
            target = b;
        }
    }
    const engine::ScrollView* scroll = levels.Lvls_Slider.get();
    engine::Rect view;
    engine::Vector2 at;
    if (!target || !scroll || !ScreenTouch::screenRect(&scroll->entity(), view) ||
        !ScreenTouch::centreOf(target, at)) {
        return;
    }
    const float middle = view.x + view.width * 0.5f;
    const float margin =
        kTapMargin * static_cast<float>(engine::Device::current().screenHeight()) / kMarginScreenHeight;
    if (at.x < view.x + margin || at.x > view.xMax() - margin) {
        aimed_ = false;
        dragRow(scroll->entity(), std::clamp(middle - at.x, -kMaxDrag, kMaxDrag));
        return;
    }
    // The row may still be sliding into place after the mode's card was tapped; slow frames show it
    // further along each time, so the tap waits for the button to hold still.
    const bool still = aimed_ && engine::Vector2::distance(at, aimedAt_) <= kStillWithin;
    aimed_ = true;
    aimedAt_ = at;
    if (!still) {
        return;
    }
    if (ScreenTouch::tap(target->getComponent<engine::Button>(), kTapFinger)) {
        tapped_ = LevelSetting::levelNumberOf(target).value_or(-1);
        engine::Log::info("MenuAutopilot: tapped level " + target->name());
    }
}

void MenuAutopilot::dragRow(const engine::Entity& view, float by) {
    engine::ScriptedInput* s = ScreenTouch::script();
    engine::Rect r;
    if (!s || !ScreenTouch::screenRect(&view, r)) {
        return;
    }
    const engine::Vector2 from{r.x + r.width * 0.5f, r.y + kDragLift};
    s->touchDown(kDragFinger, from).wait();
    for (int i = 1; i <= kDragFrames; ++i) {
        s->touchMove(kDragFinger, {from.x + by * static_cast<float>(i) / kDragFrames, from.y}).wait();
    }
    const engine::Vector2 to{from.x + by, from.y};
    for (int i = 0; i < kHoldFrames; ++i) {
        s->touchMove(kDragFinger, to).wait();
    }
    s->touchUp(kDragFinger, to).wait();
    waitFrames(kDragFrames + kHoldFrames + kSettleFrames);
}

} // namespace game
