#include "game/rewards/DailyRewardCoins.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRect.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

class DailyRewardCoinsTest : public testing_support::DataFixture {};

// 500 coins just won over 1000 held: the label starts at 1,000, counts in tenths and ends on the total
// while coins fly into the counter's icon.
TEST_F(DailyRewardCoinsTest, TheLabelCountsUpByTheValueWon) {
    prefs().setInt("GetCoins", 1500);
    engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
    engine::UiBuilder pill = canvas.child("Pill");
    engine::UiBuilder icon = pill.child("Icon");
    icon.size({60, 60}).image("coin");
    engine::UiBuilder label = pill.child("Amount");
    label.text("", 40);
    pill.go().setActive(false);
    auto& counter = pill.go().addComponent<game::DailyRewardCoins>();
    counter.value = 500;
    counter.updateText = label.lastText();
    counter.coin = &icon.go();
    counter.dailyRewardParent = &canvas.go();
    counter.coinsFinalPos = &icon.rect();
    pill.go().setActive(true);
    struct Moment {
        double at; // seconds since the counter came up
        const char* shown;
        bool flying; // coins on their way to the icon
    };
    double now = 0.0;
    for (const Moment& m : {Moment{0.0, "1,000", false}, Moment{1.6, "1,000", false},
                            Moment{2.65, "1,250", true}, Moment{4.0, "1,500", false}}) {
        SCOPED_TRACE(m.at);
        simulate(m.at - now);
        now = m.at;
        EXPECT_EQ(label.lastText()->text(), m.shown);
        EXPECT_EQ(icon.go().parent()->childCount() > 2u, m.flying);
    }
    EXPECT_EQ(counter.coins(), 1500);
}

} // namespace
