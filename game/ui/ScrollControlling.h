#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class UiRect;
}

namespace game {

class ContentSlider;

/// Pages through the level screen's five pages of levels with the two arrows: works out the page from
/// where the content panel stands, centres the next or previous one and hides an arrow at either end.
class ScrollControlling : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiRect>> levelsPatches;
    engine::Ref<ContentSlider> contentSlider;
    engine::Ref<engine::Entity> leftArrow;
    engine::Ref<engine::Entity> rightArrow;
    /// The content's x when each page is centred.
    float Patch1Value = 0.0001831055f;
    float Patch2Value = -1627.764f;
    float Patch3Value = -3258.226f;
    float Patch4Value = -4900.933f;
    float Patch5Value = -6528.642f;
    /// Past these the left or right arrow hides.
    float LEFT = -350.0f;
    float RIGHT = -6287.082f;
    /// The page shown, 1 to 5.
    int IndexCurrectPAtch = 1;
    /// The content's x as last measured.
    float ContentX = 0.0f;

    void MoveRight();
    void MoveLeft();
    /// Measures the content, shows the right arrows and works out the page shown.
    void Onscroll();
    /// The page (0-based) a right press goes to with the content at `contentX`.
    int rightTarget(float contentX) const;

private:
    void moveTo(int page);
};

} // namespace game
