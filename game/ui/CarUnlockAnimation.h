#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

/// The banners of the car-unlock celebration: they sweep in in two waves, the next button follows, and
/// closing sweeps them back out before the unlock camera hands back to the main menu.
class CarUnlockAnimation : public engine::Component {
public:
    /// Banner rectangles: 0 to 2 the first wave, 3 the shine, 4 the title, 5 the subtitle.
    std::vector<engine::Ref<engine::RectTransform>> rightObjects;
    /// The next button.
    engine::Ref<engine::RectTransform> LeftObject;
    /// Where the six banners and, last, the next button come to rest.
    std::vector<engine::Vector2> endPositions;
    float bannerSpeed = 0.5f;
    /// Switched off once closed, and the main menu's object switched on again.
    engine::Ref<engine::GameObject> unlockCamera;
    engine::Ref<engine::GameObject> mainMenu;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// "CONGRATULATIONS!" over the car's name and " Unlocked", or "New Car Selected".
    void textChanger(bool isLevelComplete, const std::string& carName);
    /// Sweeps everything out, then hands back to the main menu.
    void closeAnimation();

private:
    static constexpr std::size_t kBanners = 6;

    void moveBanners(std::size_t from, std::size_t to, bool in);
    engine::Routine openSequence();
    engine::Routine closeSequence();

    std::vector<engine::Vector2> starts_;
    engine::Vector2 buttonStart_;
    engine::Vector3 shineScale_ = engine::Vector3::one();
};

} // namespace game
