#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiBuilder.h"
#include "engine/util/Log.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/menu/CharacterSelectionScreen.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/menu/CharacterScreenBuilder.h"
#include "game/scenes/menu/ShopScreenBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum class Screen { Shop, Characters };

/// A headless engine whose scene 0 is one menu screen on a canvas with the shop's balances.
class ScreenScene {
public:
    explicit ScreenScene(Screen screen) {
        engine::Log::setEcho(false);
        engine::Device::current().setScreenSize(1920, 1080);
        engine::Preferences::setCurrent(&prefs_);
        game::loadEconomyContent(game::defaultContentDir() + "/economy.json", game::GameEconomy::shared());
        engine_ = std::make_unique<engine::Engine>();
        engine_->scenes().registerScene(0, "Bench", [screen](engine::Scene& s) {
            auto& shop = s.createObject("ShopManager").addComponent<game::M_ShopManager>();
            engine::Entity& panel = engine::UiBuilder::canvas(s, "Canvas").child("Panel").go();
            if (screen == Screen::Shop) {
                game::ShopScreenBuilder::build(s, panel, shop);
            } else {
                game::CharacterScreenBuilder::build(s, panel, shop);
            }
        });
        engine_->scenes().loadNow(0);
        engine_->frame();
    }
    ~ScreenScene() {
        engine_.reset();
        engine::Preferences::setCurrent(nullptr);
    }
    engine::Engine& eng() { return *engine_; }

private:
    engine::MemoryPreferences prefs_;
    std::unique_ptr<engine::Engine> engine_;
};

// What opening the menu pays for each screen: building its tree (the shop paints a car picture, the
// character screen makes ten figures and their stage).
void BM_BuildShopScreen(benchmark::State& state) {
    ScreenScene s(Screen::Shop);
    for (auto _ : state) {
        s.eng().scenes().loadNow(0);
    }
}
BENCHMARK(BM_BuildShopScreen)->Unit(benchmark::kMillisecond);

void BM_BuildCharacterScreen(benchmark::State& state) {
    ScreenScene s(Screen::Characters);
    for (auto _ : state) {
        s.eng().scenes().loadNow(0);
    }
}
BENCHMARK(BM_BuildCharacterScreen)->Unit(benchmark::kMillisecond);

// One headless frame of the character screen while every driver strikes a pose.
void BM_CharacterScreenFrame(benchmark::State& state) {
    ScreenScene s(Screen::Characters);
    for (auto _ : state) {
        if (game::CharacterSelectionScreen* screen = game::CharacterSelectionScreen::_instance.get()) {
            if (s.eng().time().frameCount() % 120 == 0) {
                screen->CallAnim();
            }
        }
        s.eng().frame();
    }
}
BENCHMARK(BM_CharacterScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
