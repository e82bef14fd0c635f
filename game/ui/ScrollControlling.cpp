/*
 * Turns arrow presses into page moves and keeps the page state in step with the content's
 * position. A right press picks its page from the last measured ContentX, a left press from
 * IndexCurrectPAtch. Both go through moveTo, which snaps the slider and schedules Onscroll to
 * measure again; until that runs, a further press works from the old values.
 */
#include "game/ui/ScrollControlling.h"

#include "engine/ui/UiRect.h"
#include "game/ui/ContentSlider.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kSettleSeconds = 0.25f;
constexpr float kPageReach = 500.0f;

// Bands of content x that a right press reads as "on this page" (the page it goes to, 0-based).
struct Band {
    float low;
    float high;
    int target;
};
constexpr Band kBands[] = {
    {-1624.301f, 0.0f, 1},
    {-3256.601f, -1634.301f, 2},
    {-4888.901f, -3266.601f, 3},
    {-6521.201f, -4898.901f, 4},
};
} // namespace

int ScrollControlling::rightTarget(float contentX) const {
    for (const Band& b : kBands) {
        if (contentX > b.low && contentX < b.high) {
            return b.target;
        }
    }
    // Reached on page 2's centre, -1627.764, which lies between two bands. The 1-based current
    // page doubles as the 0-based next one, so 2 means the third page.
    return IndexCurrectPAtch;
}

void ScrollControlling::MoveRight() {
    moveTo(rightTarget(ContentX));
}

void ScrollControlling::MoveLeft() {
    // One off for the 0-based index and one for the step back: page 3 gives 1, and page 1 gives
    // -1, which moveTo clamps to 0.
    moveTo(IndexCurrectPAtch - 2);
}

void ScrollControlling::moveTo(int page) {
    if (levelsPatches.empty()) {
        return;
    }
    // Past either end stays on the end page.
    const int last = static_cast<int>(levelsPatches.size()) - 1;
    const auto& target = levelsPatches[static_cast<std::size_t>(std::clamp(page, 0, last))];
    if (contentSlider && target) {
        contentSlider->SnapTo(*target);
    }
    invoke("Onscroll", kSettleSeconds, [this] { Onscroll(); });
}

void ScrollControlling::Onscroll() {
    if (contentSlider && contentSlider->_content) {
        ContentX = contentSlider->_content->anchoredPosition().x;
    }
    engine::setActive(leftArrow, ContentX <= LEFT);
    engine::setActive(rightArrow, ContentX >= RIGHT);
    if (std::abs(ContentX - Patch1Value) <= kPageReach) {
        IndexCurrectPAtch = 1;
    } else if (ContentX < Patch2Value + kPageReach) {
        const float starts[] = {Patch2Value, Patch3Value, Patch4Value, Patch5Value};
        for (int i = 0; i < 4; ++i) {
            // Starts run downwards and the first match wins, so -2500 fails page 2's limit of
            // -2127.764 and reads as page 3.
            if (ContentX > starts[i] - kPageReach) {
                IndexCurrectPAtch = i + 2;
                break;
            }
        }
    }
}

} // namespace game
