/*
 * Rebuilds the flip line every frame and puts it on the label. Update takes the goals from the
 * selected level's record and the flips done from the HUD, and show picks which of two static
 * functions, working from their arguments alone, turns the four numbers into text. An empty string
 * means there is nothing to show and disables the label.
 */
#include "game/level/ChallengeFlips.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "game/data/GameEconomy.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int kChallenge = 3;

// Adds the plural S for every number but 1: "1 BACK FLIP", "3 BACK FLIPS".
std::string count(int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "S");
}

} // namespace

std::string ChallengeFlips::progressText(int front, int frontGoal, int back, int backGoal) {
    return "FRONT " + std::to_string(front) + "/" + std::to_string(frontGoal) + "   BACK " +
           std::to_string(back) + "/" + std::to_string(backGoal);
}

std::string ChallengeFlips::missingText(int front, int frontGoal, int back, int backGoal) {
    // Clamped at 0 so that surplus flips of one kind do not offset the other: 5 of 3 front and 1
    // of 2 back leaves 0 and 1, and just the back flip is listed.
    const int frontLeft = std::max(0, frontGoal - front);
    const int backLeft = std::max(0, backGoal - back);
    if (frontLeft == 0 && backLeft == 0) {
        return {};
    }
    std::string text = "STILL MISSING: ";
    if (frontLeft > 0) {
        text += count(frontLeft, "FRONT FLIP");
    }
    if (backLeft > 0) {
        text += (frontLeft > 0 ? ", " : "") + count(backLeft, "BACK FLIP");
    }
    return text;
}

void ChallengeFlips::Update() {
    engine::Text* text = label.get();
    if (!text) {
        return;
    }
    const auto& records = GameEconomy::shared().level_details_For_Challenge;
    const int level = GameManagerScript::_currLevelSelected;
    const UIController* hud = UIController::_instance.get();
    // Levels count from 1 and records from 0, so level 1 reads records[0]. Testing level >= 1
    // first keeps a negative number from turning into a huge index in the cast.
    const bool challenge = LevelSetting::ModeNo == kChallenge && hud && level >= 1 &&
                           static_cast<std::size_t>(level) <= records.size();
    std::string shown;
    if (challenge) {
        const auto& r = records[static_cast<std::size_t>(level - 1)];
        // Rounded down, so a count of 1.5 shows as 1 and a part of a flip does not meet a goal.
        const int front = static_cast<int>(std::floor(hud->_frontFlip));
        const int back = static_cast<int>(std::floor(hud->_backFlip));
        shown = show == Show::Progress
                    ? progressText(front, r.required_front_flips, back, r.required_back_flips)
                    : missingText(front, r.required_front_flips, back, r.required_back_flips);
    }
    text->setEnabled(!shown.empty());
    if (text->text() != shown) {
        text->setText(shown);
    }
}

} // namespace game
