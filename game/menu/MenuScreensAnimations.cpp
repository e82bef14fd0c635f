/*
 * Slides a panel's elements in from beyond the screen edges and back out, while its background
 * image fades with them. Elements sit in four lists, one per direction, and home_ holds their
 * resting places under the same indices. GetObjectPositions has to run before CallAnim: it records
 * those places and moves the elements away, and slideIn skips an element that has no recorded
 * place. Each list runs as its own routine, so the four directions move side by side.
 */
#include "game/menu/MenuScreensAnimations.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
// These numbers index home_ and choose the case in offScreen, list and eases, so the three
// switches must agree on them. Right is the default case in each.
constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kLeft = 2;
constexpr int kRight = 3;
// Each element leaves a little after the one before it, so a screen ripples in.
constexpr float kElementGap = 0.1f;
constexpr float kBackgroundFade = 1.0f;

void stopTweens(engine::UiRect& rt) {
    engine::TweenManager::current().kill(&rt.entity());
}
} // namespace

void MenuScreensAnimations::Start() {
    background();
}

// With a 1920 by 1080 screen, an element at (100, 50) goes to (100, 1130) for up and to (-1820,
// 50) for left.
engine::Vector2 MenuScreensAnimations::offScreen(int list, engine::Vector2 at, engine::Vector2 screen) {
    // Measured from the anchored place rather than the world one, so an element anchored to any edge of
    // its panel still ends exactly one screen away and never half in view.
    switch (list) {
    case kUp:
        return {at.x, at.y + screen.y};
    case kDown:
        return {at.x, at.y - screen.y};
    case kLeft:
        return {at.x - screen.x, at.y};
    default:
        return {at.x + screen.x, at.y};
    }
}

const MenuScreensAnimations::Elements& MenuScreensAnimations::list(int index) const {
    switch (index) {
    case kUp:
        return _UpObjects;
    case kDown:
        return _DownObjects;
    case kLeft:
        return _LeftObjects;
    default:
        return _RightObjects;
    }
}

bool MenuScreensAnimations::eases(int index) const {
    switch (index) {
    case kUp:
        return OnUpEase;
    case kDown:
        return OnDownEase;
    case kLeft:
        return OnLeftEase;
    default:
        return OnRightEase;
    }
}

void MenuScreensAnimations::GetObjectPositions() {
    if (engine::UiRect* bg = _lvlBgImg.get()) {
        // Without a background rect, ScreenSize keeps the value it already had.
        ScreenSize = bg->size();
    }
    for (int i = 0; i < kLists; ++i) {
        // A second call keeps the first resting places: by then the elements may be off screen.
        const Elements& elements = list(i);
        // Starts at the number of places already recorded: with three stored and five elements,
        // only indices 3 and 4 are added.
        for (std::size_t e = home_[i].size(); e < elements.size(); ++e) {
            engine::UiRect* rt = elements[e].get();
            // An empty reference still gets an entry, otherwise the places after it would shift
            // onto the wrong elements.
            home_[i].push_back(rt ? rt->anchoredPosition() : engine::Vector2{});
        }
    }
    SetObjectToOutScreenPositions();
}

void MenuScreensAnimations::SetObjectToOutScreenPositions() {
    for (int i = 0; i < kLists; ++i) {
        for (const auto& ref : list(i)) {
            if (engine::UiRect* rt = ref.get()) {
                // A move still running would pull the element back from the place set next.
                stopTweens(*rt);
                rt->setAnchoredPosition(offScreen(i, rt->anchoredPosition(), ScreenSize));
            }
        }
    }
}

void MenuScreensAnimations::CallAnim() {
    if (!entity().activeInHierarchy()) {
        return;
    }
    for (int i = 0; i < kLists; ++i) {
        // The first elements of the four lists leave together, as the stagger counts within each
        // list only.
        startRoutine(slideIn(i));
    }
    fadeBackground(1.0f);
}

void MenuScreensAnimations::CallReturnAnimation() {
    if (!entity().activeInHierarchy()) {
        return;
    }
    for (int i = 0; i < kLists; ++i) {
        startRoutine(slideOut(i));
    }
    fadeBackground(0.0f);
}

engine::Routine MenuScreensAnimations::slideIn(int index) {
    const Elements& elements = list(index);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        engine::UiRect* rt = elements[e].get();
        if (rt && e < home_[index].size()) {
            stopTweens(*rt);
            // The target is the recorded place, not an offset from the current one, so the element
            // lands correctly however far out it was.
            engine::TweenHandle move = engine::tweens::anchorPos(*rt, home_[index][e], _ScreenSpeed);
            if (eases(index)) {
                move.ease(_ease).overshoot(_easeValue);
            }
            if (auto* audio = rt->entity().getComponent<engine::AudioSource>()) {
                // With _ScreenSpeed 0.5 and DelayFactor 2 the sound starts after 0.25, halfway
                // through the move. A factor of zero or less would break the division, so the
                // sound then waits for the whole move.
                audio->playDelayed(DelayFactor > 0.0f ? _ScreenSpeed / DelayFactor : _ScreenSpeed);
            }
        }
        // The wait also follows an empty or skipped element, so index 3 always starts 0.3 seconds
        // after index 0.
        co_await engine::WaitForSeconds(kElementGap);
    }
}

engine::Routine MenuScreensAnimations::slideOut(int index) {
    const Elements& elements = list(index);
    for (const auto& ref : elements) {
        if (engine::UiRect* rt = ref.get()) {
            stopTweens(*rt);
            // The target is one screen from where the element is now: caught at y 300 while
            // sliding in from above, it heads for 1380 on a screen 1080 high.
            engine::tweens::anchorPos(*rt, offScreen(index, rt->anchoredPosition(), ScreenSize),
                                      _ScreenSpeed);
        }
        co_await engine::WaitForSeconds(kElementGap);
    }
}

engine::UiImage* MenuScreensAnimations::background() {
    // The controller may slide a panel before the panel's own first frame, so whoever asks first takes it.
    if (!backgroundTaken_) {
        // Set before the lookup, so a panel that yields no image is not searched again. An entity
        // named "Lvls" is left without a background here and therefore never fades.
        backgroundTaken_ = true;
        engine::Entity* first = entity().child(0);
        if (entity().name() != "Lvls" && first) {
            background_ = first->getComponent<engine::UiImage>();
        }
    }
    return background_.get();
}

void MenuScreensAnimations::fadeBackground(float alpha) {
    if (engine::UiImage* bg = background()) {
        engine::tweens::fade(*bg, alpha, kBackgroundFade);
    }
}

} // namespace game
