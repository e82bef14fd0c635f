#include "game/menu/loading.h"

#include "engine/core/Entity.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class loadingTest : public testing_support::EngineFixture {
protected:
    game::loading& make() {
        menu_ = &scene().createObject("Mainmenu");
        menu_->setActive(false);
        auto& overlay = scene().createObject("Overlay").addComponent<game::loading>();
        overlay.Mainmenu = menu_;
        return overlay;
    }
    engine::Entity* menu_ = nullptr;
};

// The overlay plays on the first visit to the menu only; a later visit goes straight to the menu.
TEST_F(loadingTest, TheOverlayShowsOncePerRun) {
    eng().time().setTimeScale(0.0f);
    game::loading& first = make();
    step();
    EXPECT_EQ(eng().time().timeScale(), 1.0f);
    simulate(5.9);
    EXPECT_FALSE(menu_->activeSelf());
    simulate(0.2);
    EXPECT_TRUE(menu_->activeSelf());
    EXPECT_FALSE(first.entity().activeSelf());

    eng().scenes().loadNow(0);
    game::loading& again = make();
    step();
    EXPECT_TRUE(menu_->activeSelf());
    EXPECT_FALSE(again.entity().activeSelf());
}

} // namespace
