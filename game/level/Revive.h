#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace engine {
class UiImage;
} // namespace engine

namespace game {

/// The revive offer of the failure panel: a ring fills over `ReviveTime` real seconds, then the offer
/// slides away and the plain failure popup stays. Challenge levels never offer it.
class Revive : public engine::Component {
public:
    engine::Ref<engine::UiImage> ReviveTimerUI;
    /// Seconds of real time the offer stays up.
    float ReviveTime = 5.0f;
    engine::Ref<engine::Entity> FailPopup;
    engine::Ref<engine::Entity> RevivePopup;
    engine::Ref<engine::Entity> DontFallImage;
    engine::Ref<engine::Entity> ObjectiveText;

    /// Real seconds the offer takes to slide off screen.
    static constexpr float kSlideSeconds = 0.1f;

    void OnEnable() override;

private:
    void offerOver();
};

} // namespace game
