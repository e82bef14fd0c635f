#include "engine/util/Clock.h"

#include "engine/util/SystemClock.h"

#include <atomic>

namespace engine {
namespace {

const SystemClock kSystemClock;
// Atomic because timers on other threads may read the clock while a test swaps it.
std::atomic<const Clock*> currentClock{&kSystemClock};

} // namespace

const Clock& Clock::current() {
    return *currentClock.load();
}

void Clock::setCurrent(const Clock* clock) {
    currentClock.store(clock != nullptr ? clock : &kSystemClock);
}

} // namespace engine
