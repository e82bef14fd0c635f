#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class UiRect;
class UiImage;
} // namespace engine

namespace game {

/// Slides four lists of elements in from offsets each time its object opens, fades images in and pops
/// objects up from nothing. Where the elements rest is taken afresh at every opening.
class UIAnimationOnEnable : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiRect>> UpObjects;
    std::vector<engine::Ref<engine::UiRect>> DownObjects;
    std::vector<engine::Ref<engine::UiRect>> LeftObjects;
    std::vector<engine::Ref<engine::UiRect>> RightObjects;
    /// Where each element rests, taken at every opening.
    std::vector<engine::Vector2> v2_UpObjects_pos;
    std::vector<engine::Vector2> v2_DownObjects_pos;
    std::vector<engine::Vector2> v2_LeftObjects_pos;
    std::vector<engine::Vector2> v2_RightObjects_pos;
    std::vector<engine::Ref<engine::UiImage>> sprites_for_fade;
    std::vector<engine::Ref<engine::Entity>> _go_for_Scale;

    float upOffset = 300.0f;
    float downOffset = 300.0f;
    float leftOffset = 600.0f;
    float rightOffset = 600.0f;
    /// Seconds between the starts of two elements of a list.
    float upDelay = 0.1f;
    float downDelay = 0.1f;
    float leftDelay = 0.1f;
    float rightDelay = 0.1f;
    float _moveSpeed = 0.4f;
    float _fadeSpeed = 0.4f;
    float _ScaleSpeed = 0.4f;

    void OnEnable() override;

private:
    engine::Routine slideIn(std::vector<engine::Ref<engine::UiRect>> list, std::vector<engine::Vector2> homes,
                            float delay);
};

} // namespace game
