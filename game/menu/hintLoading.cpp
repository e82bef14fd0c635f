#include "game/menu/hintLoading.h"

#include "engine/core/Engine.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"

namespace game {

namespace {
constexpr float kHintSeconds = 3.0f;
} // namespace

void hintLoading::OnEnable() {
    ShowHints();
}

void hintLoading::ShowHints() {
    stopAllRoutines();
    startRoutine(cycle());
}

// One step past the last hint leaves the index at -1 for a period, so a linear cycle holds its last
// hint one period longer before it starts over.
engine::Routine hintLoading::cycle() {
    while (true) {
        const int count = static_cast<int>(hints.size());
        if (isLinear) {
            ++hintsIndex;
        } else if (count > 0) {
            hintsIndex = engine::Random::global().range(0, count);
        }
        if (engine::Engine::current().time().timeScale() == 0.0f) {
            co_await engine::WaitForSecondsRealtime(kHintSeconds);
        } else {
            co_await engine::WaitForSeconds(kHintSeconds);
        }
        if (hintsIndex >= 0 && hintsIndex < count) {
            if (hint_text) {
                hint_text->setText(hints[static_cast<std::size_t>(hintsIndex)]);
            }
        } else {
            hintsIndex = -1;
        }
    }
}

} // namespace game
