#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

#include <array>
#include <vector>

namespace engine {
class UiRect;
class UiImage;
} // namespace engine

namespace game {

/// Shows a panel's elements with motion each time it opens: six groups slide in from the left, right,
/// top or bottom, pop up from nothing or fade in, element after element; `_Disable` plays them out and
/// switches the panel off. Where the elements rest is taken from the scene once, at the first opening.
class OnEnableUIAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiRect>> _rect_left;
    std::vector<engine::Ref<engine::UiRect>> _rect_right;
    std::vector<engine::Ref<engine::UiRect>> _rect_Up;
    std::vector<engine::Ref<engine::UiRect>> _rect_down;
    std::vector<engine::Ref<engine::Entity>> _transform_scale;
    std::vector<engine::Ref<engine::UiImage>> _img_fade;

    bool _is_left = false;
    bool _is_right = false;
    bool _is_up = false;
    bool _is_down = false;
    bool _is_scale = false;
    bool _is_fade = false;

    /// Seconds between the starts of two elements of a group.
    float _left_delay = 0.0f;
    float _right_delay = 0.0f;
    float _up_delay = 0.0f;
    float _down_delay = 0.0f;
    float _scale_delay = 0.0f;
    float _fade_delay = 0.0f;

    engine::Ease _ease_left = engine::Ease::OutBack;
    engine::Ease _ease_right = engine::Ease::OutBack;
    engine::Ease _ease_up = engine::Ease::OutBack;
    engine::Ease _ease_Down = engine::Ease::OutBack;
    engine::Ease _ease_Scale = engine::Ease::OutBack;

    float moveSpeed = 0.4f;
    float scaleSpeed = 0.4f;
    float fadeSpeed = 0.4f;
    /// How far the sliding elements start from where they rest.
    float _move_offset = 50.0f;
    /// Seconds after `_Disable` at which its object is switched off.
    float popupDisableTime = 0.5f;

    void OnEnable() override;

    /// Plays every group out and switches `go` off after `popupDisableTime`.
    void _Disable(engine::Entity* go);

private:
    enum class Group { Left, Right, Up, Down, Scale, Fade };
    static constexpr std::size_t kGroups = 6;

    void record();
    bool isOn(Group g) const;
    float delayOf(Group g) const;
    engine::Vector2 shifted(Group g, engine::Vector2 home) const;
    std::vector<engine::Ref<engine::UiRect>>& rects(Group g);
    engine::Ease easeOf(Group g) const;
    void restart(Group g, bool opening);

    engine::Routine slide(Group g, bool opening);
    engine::Routine grow(bool opening);
    engine::Routine fade(bool opening);
    engine::Routine disableAfter(engine::Ref<engine::Entity> go, float seconds);

    bool recorded_ = false;
    std::array<std::vector<engine::Vector2>, 4> homes_;
    std::vector<engine::Vector3> scales_;
    std::vector<engine::Color> colours_;
    std::array<engine::RoutineHandle, kGroups> running_{};
};

} // namespace game
