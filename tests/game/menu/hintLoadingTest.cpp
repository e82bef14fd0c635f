#include "game/menu/hintLoading.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class hintLoadingTest : public testing_support::EngineFixture {};

// In order, the last hint stays one extra period before the cycle starts over; a paused game still
// turns the hints over.
TEST_F(hintLoadingTest, LinearHintsHoldTheLastOneForAnExtraPeriod) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        eng().time().setTimeScale(timeScale);
        engine::Entity& go = scene().createObject("Hints");
        go.setActive(false);
        auto& text = go.addComponent<engine::Text>();
        auto& hints = go.addComponent<game::hintLoading>();
        hints.hints = {"h0", "h1", "h2"};
        hints.hint_text = &text;
        hints.isLinear = true;
        go.setActive(true);
        std::vector<std::string> seen;
        for (int period = 0; period < 5; ++period) {
            simulate(3.0);
            step();
            seen.push_back(text.text());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"h0", "h1", "h2", "h2", "h0"}));
        engine::destroy(&go);
        step();
    }
}

} // namespace
