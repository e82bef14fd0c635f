#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class UiRect;
} // namespace engine

namespace game {

/// The completion screen's chest hint: a hand points at the chest button, and once the chest has been
/// opened the Next button comes back.
class ForceOpenTreasure : public engine::Component {
public:
    engine::Ref<engine::Button> Restart;
    engine::Ref<engine::Button> Finance;
    engine::Ref<engine::Button> Next;
    engine::Ref<engine::Button> Menu;
    engine::Ref<engine::UiRect> hand;

    /// Restart, Next and Menu take taps, or not.
    void setButtons(bool on);
    void PlayHandSequence();
    /// After the chest: Next shows and takes taps, the hand goes.
    void MovetoNextLevel();
    void OnDisable() override;

private:
    engine::TweenHandle handTween_;
};

} // namespace game
