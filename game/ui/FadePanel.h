#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class UiImage;
}

namespace game {

/// The gameplay scene's opening fade: lifts a black screen off the level, or on the tutorial level
/// after its cut-scene fades to black instead; the panel hides once done.
class FadePanel : public engine::Component {
public:
    /// Seconds of real time the fade takes.
    float FadeSpeed = 1.0f;

    void OnEnable() override;
    /// Fades the panel clear and hides it.
    void StartFade();

private:
    engine::UiImage* image() const;
    engine::Routine fadeTo(float alpha);
};

} // namespace game
