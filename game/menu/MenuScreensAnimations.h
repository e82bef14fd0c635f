#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <vector>

namespace engine {
class UiRect;
class UiImage;
} // namespace engine

namespace game {

/// Slides a menu screen's elements in from the four edges and back out again, one after another.
class MenuScreensAnimations : public engine::Component {
public:
    /// Which screen a panel is, for the shop's back button.
    enum class Screen : std::int32_t { none = 0, vehical = 1, level = 2 };

    using Elements = std::vector<engine::Ref<engine::UiRect>>;

    /// Elements that come in from above, below, the left and the right, in the order they move.
    Elements _UpObjects;
    Elements _DownObjects;
    Elements _LeftObjects;
    Elements _RightObjects;
    /// Seconds one element takes to move.
    float _ScreenSpeed = 0.5f;
    /// Easing of the slide-in and its overshoot.
    engine::Ease _ease = engine::Ease::OutBack;
    float _easeValue = 1.70158f;
    /// Whether each list's slide-in uses the easing.
    bool OnUpEase = true;
    bool OnDownEase = true;
    bool OnLeftEase = true;
    bool OnRightEase = true;
    /// Divides the slide time to find when an element's own sound plays.
    float DelayFactor = 1.0f;
    Screen _screen = Screen::none;
    /// The full-screen background rectangle whose size is one screen away.
    engine::Ref<engine::UiRect> _lvlBgImg;
    /// Distance to off screen, taken from `_lvlBgImg` when positions are recorded.
    engine::Vector2 ScreenSize{1920.0f, 1080.0f};

    /// Takes the panel's background image (its first child's), except on the "Lvls" panel.
    void Start() override;
    /// Records every element's resting place, then puts them all off screen.
    void GetObjectPositions();
    /// Puts every element one screen away from where it is now, at once.
    void SetObjectToOutScreenPositions();
    /// Slides the elements home, list by list side by side, and fades the background in.
    void CallAnim();
    /// Slides the elements out and fades the background away.
    void CallReturnAnimation();

    /// Where an element of each list waits: one screen away from `at`.
    static engine::Vector2 offScreen(int list, engine::Vector2 at, engine::Vector2 screen);

private:
    static constexpr int kLists = 4;

    const Elements& list(int index) const;
    bool eases(int index) const;
    engine::Routine slideIn(int index);
    engine::Routine slideOut(int index);
    engine::UiImage* background();
    void fadeBackground(float alpha);

    std::vector<engine::Vector2> home_[kLists];
    engine::Ref<engine::UiImage> background_;
    bool backgroundTaken_ = false;
};

} // namespace game
