#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace engine {
class UiRect;
}

namespace game {

/// Scrolls a list's content panel so that one of its items sits in the middle of the view, gliding or
/// at once.
class ContentSlider : public engine::Component {
public:
    /// The visible window and the panel that moves inside it.
    engine::Ref<engine::UiRect> _sliderView;
    engine::Ref<engine::UiRect> _content;
    /// Which axis the list runs along.
    bool MoveX = false;
    bool MoveY = true;
    float _speed = 0.5f;
    engine::Ease _ease = engine::Ease::OutCubic;
    /// Extra shift of a vertical jump.
    float _SnapingFactor = 0.0f;
    /// The item `StartPosition` brings to the panel's origin.
    engine::Ref<engine::UiRect> StartPos;
    /// Where the content went for the last centred item.
    engine::Vector2 _CenteranchorPos;
    /// Half the view's length along the list.
    float offset = 0.0f;

    void Start() override;

    /// Glides the content so `target` is centred.
    void SnapTo(engine::UiRect& target);
    /// The same glide over `speed` seconds.
    void SnapTo_OnClick(engine::UiRect& target, float speed);
    /// Jumps so `target` is centred, then glides there (settling any layout change).
    void DirectSnap(engine::UiRect& target);
    /// Jumps so `StartPos` lies at the panel's origin.
    void StartPosition();

private:
    void refresh();
    void measure();
    engine::Vector2 gap(engine::UiRect& target) const;
    void glide(engine::UiRect& target, float seconds);

    bool measured_ = false;
};

} // namespace game
