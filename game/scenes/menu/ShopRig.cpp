#include "game/scenes/menu/ShopRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/GameEconomy.h"
#include "game/menu/CharacterSelectionScreen.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/menu/CharacterScreenBuilder.h"
#include "game/scenes/menu/ShopScreenBuilder.h"

#include <cmath>

namespace game {

void ShopRig::build(engine::Scene& scene) {
    scene.createObject("Main Camera").addComponent<engine::Camera>();
    // Without a save the first driver is owned in memory only, as a first run would leave it.
    if (!GameEconomy::shared().characters.empty()) {
        GameEconomy::shared().characters.front().unlocked = true;
        GameEconomy::shared().characters.front().equipped = true;
    }
    auto& shop = scene.createObject("ShopManager").addComponent<M_ShopManager>();
    shop.DefaultCoins = 12500;
    shop.DefaultDiamonds = 85;
    engine::UiBuilder canvas = engine::UiBuilder::canvas(scene, "Canvas");
    auto& rig = scene.createObject("ShopRig").addComponent<ShopRig>();
    engine::Entity& shopPanel = canvas.child("ShopPanel").go();
    engine::Entity& characterPanel = canvas.child("CharacterPanel").go();
    characterPanel.setActive(false);
    ShopScreenBuilder::build(scene, shopPanel, shop);
    CharacterScreenBuilder::build(scene, characterPanel, shop);
    rig.shopPanel_ = &shopPanel;
    rig.characterPanel_ = &characterPanel;
}

void ShopRig::Update() {
    const double t = engine::Engine::current().time().realtimeSinceStartup();
    const int slot = static_cast<int>(std::floor(t / kSlotSeconds)) % 2;
    if (slot == slot_) {
        return;
    }
    slot_ = slot;
    engine::setActive(shopPanel_, slot == 0);
    engine::setActive(characterPanel_, slot == 1);
    // Each later visit brings the next driver to the front, so the locked ones show their offers.
    if (CharacterSelectionScreen* screen = CharacterSelectionScreen::_instance.get(); screen && slot == 1) {
        screen->Right();
    }
}

} // namespace game
