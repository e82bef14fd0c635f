/*
 * Tells whether a completed level offers a bonus level and registers the reset of the shared flag.
 */
#include "game/level/BonusLevelRun.h"

#include "engine/core/ClassState.h"

namespace game {

namespace {
constexpr int kArcade = 1;
const bool kRegistered = (engine::ClassState::registerReset(&BonusLevelRun::resetClassState), true);
} // namespace

bool BonusLevelRun::offeredAfter(int mode, int level) {
    // The level > 0 test is needed because 0 % 5 is 0 too; 5 and 10 pass, 7 does not.
    return mode == kArcade && level > 0 && level % kEvery == 0;
}

} // namespace game
