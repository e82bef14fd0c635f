/*
 * Turns a star press into lit stars, an analytics event and, a second later, a follow-up panel.
 * Star_Rate_Work starts the afterRating routine, which picks the thank-you or the feedback panel;
 * the thank-you panel's two buttons end in hideAll.
 */
#include "game/rewards/Rating.h"

#include "engine/platform/Analytics.h"
#include "engine/routine/Wait.h"
#include "game/menu/MMController.h"

#include <string>

namespace game {

namespace {
constexpr int kThankYouFrom = 4;
} // namespace

void Rating::Star_Rate_Work(int value) {
    // All stars go dark first, so a lower rating after a higher one leaves none lit beyond it.
    for (const auto& star : star_Img) {
        engine::setActive(star, false);
    }
    for (int i = 0; i < value && i < static_cast<int>(star_Img.size()); ++i) {
        engine::setActive(star_Img[static_cast<std::size_t>(i)], true);
    }
    engine::Analytics::send("Rating Ingame : " + std::to_string(value));
    startRoutine(afterRating(value));
}

engine::Routine Rating::afterRating(int value) {
    co_await engine::WaitForSeconds(1.0f);
    if (value >= kThankYouFrom) {
        engine::setActive(thankuPanel, true);
        engine::setActive(enjoyingPanel, false);
        co_return;
    }
    engine::setActive(feedpanel, true);
    // The notice stays up for one second, then goes together with the question panel beneath it.
    co_await engine::WaitForSeconds(1.0f);
    engine::setActive(feedpanel, false);
    engine::setActive(enjoyingPanel, false);
}

void Rating::hideAll() {
    engine::setActive(enjoyingPanel, false);
    engine::setActive(thankuPanel, false);
    engine::setActive(feedpanel, false);
}

void Rating::RatingSTar() {
    MMController::RateFromAnyScene();
    hideAll();
    engine::Analytics::send("Agrees To Rate On Store");
}

void Rating::notNowRating() {
    engine::Analytics::send("NOT Agrees To Rate On Store");
    hideAll();
}

} // namespace game
