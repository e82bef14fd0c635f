#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace engine {
class AudioSource;
class UiImage;
} // namespace engine

namespace game {

/// The start-up scene's driver: the publisher splash once per installation (after the consent dialog
/// is answered), then the loading bar while the menu scene loads in the background. The bar never fills
/// faster than `progressAnimationMultiplier` per second, so it always shows for a while.
class SplashScreen : public engine::Component {
public:
    /// Preference key: 1 once the splash has been shown.
    static constexpr const char* kSplashSeen = "SplashSeen";

    std::shared_ptr<engine::AsyncOperation> loadOperation;
    engine::Ref<engine::UiImage> FillImage;
    float currentValue = 0.0f;
    float targetValue = 0.0f;
    /// Fastest the bar fills, in fill per second.
    float progressAnimationMultiplier = 0.25f;
    engine::Ref<engine::Entity> Splash;
    engine::Ref<engine::Entity> Loading;
    engine::Ref<engine::Entity> Consent;
    engine::Ref<engine::AudioSource> splashSound;

    void Start() override;
    void Update() override;

    /// The retry button: checks the connection after 2 s.
    void OnRetryBtn();
    /// Picks the render height by the device's memory and applies it.
    void SetResolution_AccordingToMemory();
    /// Full screen at height `h`, the width keeping the screen's aspect.
    void CompatibleResoluton(int h);
    /// Render height for a device with `memoryMB` of memory: 576, 720 or 900.
    static int heightForMemory(int memoryMB);

private:
    engine::Routine run();
};

} // namespace game
