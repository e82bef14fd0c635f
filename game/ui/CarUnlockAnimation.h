#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

#include <array>
#include <string>

namespace engine {
class UiRect;
class Text;
} // namespace engine

namespace game {

class DollyviewHandler;

/// The celebration banner of a newly unlocked car: three banner waves, a shine, a title and a subtitle
/// fly in, then the next button; closing flies them back and ends the unlock camera.
class CarUnlockAnimation : public engine::Component {
public:
    /// Banners in order: 0 to 2 the first wave, 3 the shine, 4 the title, 5 the subtitle.
    static constexpr int kBanners = 6;

    std::array<engine::Ref<engine::UiRect>, kBanners> rightObjects;
    /// The next button.
    engine::Ref<engine::UiRect> LeftObject;
    /// Where each banner and, last, the next button come to rest.
    std::array<engine::Vector2, kBanners + 1> endPositions{};
    /// Seconds each banner takes to fly in or out.
    float bannerSpeed = 0.5f;
    /// The unlock camera to end when the banner has closed.
    engine::Ref<DollyviewHandler> handler;

    /// Records where the banners and the button start.
    void Awake() override;
    /// The banners fly in.
    void OnEnable() override;
    /// Everything jumps back to its start.
    void OnDisable() override;

    /// Title "CONGRATULATIONS!"; subtitle "<carName> Unlocked" for a bought car, else "New Car Selected".
    void textChanger(bool isLevelComplete, const std::string& carName);
    /// The banners fly back out, then the unlock camera ends.
    void closeAnimation();

private:
    engine::Routine open();
    engine::Routine close();
    void flyWave(int first, int last, bool in);
    engine::Text* textOf(int banner) const;

    std::array<engine::Vector2, kBanners + 1> starts_{};
    engine::RoutineHandle running_;
};

} // namespace game
