#pragma once

#include "engine/core/Entity.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/menu/GarageScreenBuilder.h"
#include "support/DataFixture.h"

#include <array>
#include <string>

namespace testing_support {

/// The garage screen built on its own: a canvas with the vehicle panel, the garage and a shop, over an
/// economy of four cars (0 owned and equipped, 1 owned, 2 and 3 locked).
class GarageFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        saved_ = game::GameEconomy::shared();
        game::GameEconomy& e = game::GameEconomy::shared();
        e = {};
        const float stats[4][4] = {{0.85f, 0.53f, 0.25f, 1.0f},
                                   {0.4f, 0.4f, 0.4f, 0.4f},
                                   {0.6f, 0.6f, 0.6f, 0.6f},
                                   {0.9f, 0.9f, 0.9f, 0.9f}};
        for (int i = 0; i < 4; ++i) {
            game::Vehicles& v = e.vehicles.emplace_back();
            v.id = i + 1;
            v.name = "Car " + std::to_string(i);
            for (const float value : stats[i]) {
                v.attributes.push_back({"Speed", value});
            }
            v.unlocked = i < 2;
            v.equipped = i == 0;
            v.Coins_To_Buy = 5000 * i;
            v.Gems_To_Buy = 25 * i;
        }
    }
    void TearDown() override {
        game::GameEconomy::shared() = saved_;
        DataFixture::TearDown();
    }

    /// Builds the screen and runs its first frame.
    void open() {
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        panel = &canvas.child("VehicalSelectionPanel").stretch().go();
        engine::Entity& holder = scene().createObject("Garage");
        holder.setActive(false);
        garage = &holder.addComponent<game::M_CarEconomy>();
        shop = &scene().createObject("Shop").addComponent<game::M_ShopManager>();
        game::GarageScreenBuilder::build(scene(), *panel, *garage, *shop);
        holder.setActive(true);
        step();
    }

    game::Vehicles& record(int i) {
        return game::GameEconomy::shared().vehicles[static_cast<std::size_t>(i)];
    }
    /// The display car of vehicle `i` in the holder.
    engine::Entity& displayCar(int i) const { return *garage->_MainCar->child(static_cast<std::size_t>(i)); }
    /// Which display cars are switched on, as a bit per car.
    unsigned shownCars() const {
        unsigned bits = 0;
        for (std::size_t i = 0; i + 1 < garage->_MainCar->childCount(); ++i) {
            bits |= garage->_MainCar->child(i)->activeSelf() ? 1u << i : 0u;
        }
        return bits;
    }
    bool badge(int car, std::size_t child) const {
        return garage->CarBtns[static_cast<std::size_t>(car)]->child(child)->activeSelf();
    }
    /// Next, equip and buy as shown now.
    std::array<bool, 3> buttons() const {
        return {garage->go_btn_next->activeSelf(), garage->go_btn_equip->activeSelf(),
                garage->go_btn_Buy->activeSelf()};
    }

    engine::Entity* panel = nullptr;
    game::M_CarEconomy* garage = nullptr;
    game::M_ShopManager* shop = nullptr;

private:
    game::GameEconomy saved_;
};

} // namespace testing_support
