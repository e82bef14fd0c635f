/*
 * Assembles the bonus levels as hidden object trees and adds the button that offers one. The build
 * step walks the patch lists in order and hands them to bonusLevel, which instantiates a track and
 * copies positions from its TracksAttributes onto the start and end markers. Children are read by
 * index, so the order of creation inside a level must not change.
 */
#include "game/scenes/gameplay/BonusLevelBuilder.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiBuilder.h"
#include "game/level/BonusLevelOffer.h"
#include "game/level/TracksAttributes.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/ShopWidgets.h"

#include <string>

namespace game {

using engine::Entity;

namespace {

// Copies the position but not the rotation; with an empty `at` the marker stays where createChild
// put it.
Entity& marker(Entity& parent, const char* name, const engine::Ref<Entity>& at) {
    Entity& m = parent.createChild(name);
    if (at) {
        m.transform().setPosition(at->transform().position());
    }
    return m;
}

engine::Ref<Entity> bonusLevel(engine::Scene& scene, std::size_t index, std::string_view patches) {
    // Names count from 1, so index 0 gives BonusLevel_1 and BonusTrack_1.
    const std::string number = std::to_string(index + 1);
    Entity& root = scene.createObject("BonusLevel_" + number);
    Entity& start = root.createChild("StartProb");
    Entity* track =
        engine::instantiate(TrackBuilder::prefab(std::string(patches), "BonusTrack_" + number), &root);
    auto* attrs = track ? track->getComponent<TracksAttributes>() : nullptr;
    // Without attributes no end marker can be placed, so the level goes back hidden and without
    // EndProb. It still fills its slot in the list, which keeps the later levels at their own
    // index.
    if (!attrs) {
        root.setActive(false);
        return &root;
    }
    if (attrs->StartTransform) {
        start.transform().setPosition(attrs->StartTransform->transform().position());
    }
    Entity& end = marker(root, "EndProb", attrs->EndTransform);
    // Line is created before View so that View becomes child 1 of the end marker.
    marker(end, "Line", attrs->EndTransform);
    Entity& view = marker(end, "View", attrs->EndTransform);
    if (Entity* fireworks = attrs->Fireworks.get()) {
        fireworks->setParent(&view, true);
    }
    root.setActive(false);
    return &root;
}

} // namespace

const std::vector<std::string_view>& BonusLevelBuilder::tracks() {
    static const std::vector<std::string_view> kTracks{
        "2 4 3 1 17 1 5 10 2 1 18 1 4 3 1",
        "2 6 10 3 1 18 1 16 1 5 10 2 1 17 1",
        "2 31 9 32 3 1 5 10 2 1 18 1 16 1",
        "2 4 3 1 12 2 1 17 1 6 10 3 1 18 1",
    };
    return kTracks;
}

std::vector<engine::Ref<Entity>> BonusLevelBuilder::build(engine::Scene& scene) {
    std::vector<engine::Ref<Entity>> out;
    for (std::size_t i = 0; i < tracks().size(); ++i) {
        out.push_back(bonusLevel(scene, i, tracks()[i]));
    }
    return out;
}

void BonusLevelBuilder::offerButton(const engine::UiBuilder& completionBox) {
    engine::UiBuilder slot = completionBox.child("BonusOffer");
    // In the box's top right corner, across from the chest: inside the box it shows on every screen shape.
    slot.anchor({1.0f, 1.0f}).pos({-125, -30}).size({300, 100});
    // The offer sits on the slot, not on the button, so hiding the button below leaves the offer's
    // own object active.
    auto& offer = slot.go().addComponent<BonusLevelOffer>();
    engine::UiBuilder button =
        HudWidgets::wideButton(slot, "BonusLevel", "orange", "coin", "BONUS", {300, 100});
    ShopWidgets::onClick<BonusLevelOffer>(*button.lastButton(), &offer,
                                          [](BonusLevelOffer& o) { o.PlayBonusLevel(); });
    offer.button = &button.go();
    button.go().setActive(false);
}

} // namespace game
