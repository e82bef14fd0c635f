#include "game/menu/BuyGuidePointer.h"

#include "engine/core/Entity.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_CarEconomy.h"

namespace game {
namespace {

// The fingertip of the sideways hand sits this far right of its centre: it touches the car's middle.
constexpr float kFingerReach = 70.0f;

// The centre of the first locked car's button that shows inside the row, on the screen.
bool lockedCarCentre(const M_CarEconomy& g, engine::Vector2& at) {
    const GameEconomy* economy = g._gameEconomy;
    const engine::ScrollView* row = g._contentSlider.get();
    const engine::UiRect* viewport = row ? row->viewport.get() : nullptr;
    if (!economy || !viewport) {
        return false;
    }
    for (std::size_t i = 0; i < g.CarBtns.size() && i < economy->vehicles.size(); ++i) {
        const engine::Entity* button = g.CarBtns[i].get();
        const auto* rect = button ? button->getComponent<engine::UiRect>() : nullptr;
        if (economy->vehicles[i].Unlocked() || !rect || !button->activeInHierarchy()) {
            continue;
        }
        const engine::Rect r = rect->rect();
        const engine::Vector2 centre =
            rect->localToScreenPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        if (viewport->containsScreenPoint(centre)) {
            at = centre;
            return true;
        }
    }
    return false;
}

} // namespace

void BuyGuidePointer::LateUpdate() {
    place();
}

void BuyGuidePointer::place() {
    auto* image = entity().getComponent<engine::UiImage>();
    auto* rect = entity().getComponent<engine::UiRect>();
    const engine::UiRect* parent = rect ? rect->parentRect() : nullptr;
    const M_CarEconomy* g = M_CarEconomy::_instance.get();
    engine::Vector2 target;
    engine::Vector2 local;
    const bool found =
        g && parent && lockedCarCentre(*g, target) && parent->screenPointToLocalPoint(target, local);
    if (image) {
        image->setEnabled(found);
    }
    if (found) {
        // Anchored at the parent's centre, which is where its local space starts.
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setAnchoredPosition({local.x - kFingerReach, local.y});
    }
}

} // namespace game
