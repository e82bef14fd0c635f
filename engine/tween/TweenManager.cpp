/*
 * Keeps standalone tweens in two lists so that callbacks can add or end tweens while a step is
 * running. Outside a step new tweens go straight into the main list; during one they wait in
 * `added_`, and `afterUpdate` merges them once its loop is over. Ended tweens and slots emptied by
 * `take` stay in place until that same point. The constructor and destructor set and clear the
 * global that `current` reads.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

namespace {
TweenManager* gCurrent = nullptr;

// An empty slot counts as ended, because `take` leaves null behind.
bool gone(const std::unique_ptr<Tween>& t) {
    return !t || !t->alive();
}
} // namespace

TweenManager::TweenManager() {
    ENGINE_ASSERT(gCurrent == nullptr, "one tween manager runs at a time");
    gCurrent = this;
}

TweenManager::~TweenManager() {
    gCurrent = nullptr;
}

TweenManager& TweenManager::current() {
    ENGINE_ASSERT(gCurrent != nullptr, "no tween manager is running");
    return *gCurrent;
}

TweenHandle TweenManager::add(std::unique_ptr<Tween> tween) {
    ENGINE_ASSERT(tween != nullptr, "add needs a tween");
    // The handle must be built before the move below, which leaves `tween` null.
    TweenHandle handle(*tween);
    (stepping_ ? added_ : tweens_).push_back(std::move(tween));
    return handle;
}

template <class Fn>
void TweenManager::forEachAlive(Fn fn) {
    // Indexes, not iterators: callbacks may add tweens. Nothing is destroyed before the step is over.
    for (auto* list : {&tweens_, &added_}) {
        // The size is read again on each turn, so a tween that a callback appends is visited too.
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (Tween* t = (*list)[i].get(); t && t->alive()) {
                fn(*t);
            }
        }
    }
}

int TweenManager::kill(const Object* target, bool complete) {
    int killed = 0;
    forEachAlive([&](Tween& t) {
        if (t.target() == target) {
            t.kill(complete);
            ++killed;
        }
    });
    return killed;
}

void TweenManager::killAll(bool complete) {
    forEachAlive([complete](Tween& t) { t.kill(complete); });
}

std::size_t TweenManager::count() const {
    const auto alive = [](const std::unique_ptr<Tween>& t) { return !gone(t); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), alive) +
                                    std::count_if(added_.begin(), added_.end(), alive));
}

std::unique_ptr<Tween> TweenManager::take(Tween& tween) {
    ENGINE_ASSERT(!tween.started(), "a tween joins a sequence before it starts playing");
    // The slot stays (empty) until the step is over, so taking never shifts what is being stepped.
    for (auto* list : {&added_, &tweens_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->get() == &tween) {
                // Moving out leaves null in the slot; `count` skips it and the next `afterUpdate`
                // erases it.
                return std::move(*it);
            }
        }
    }
    ENGINE_ASSERT(false, "the tween does not belong to this manager");
    return nullptr;
}

void TweenManager::afterUpdate(float dt, float unscaledDt) {
    stepping_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (Tween* t = tweens_[i].get()) {
            t->step(t->unscaled() ? unscaledDt : dt);
        }
    }
    stepping_ = false;
    // Both lists are cleaned before the merge, so a tween added and ended within one step never
    // reaches `tweens_`. Survivors keep their order.
    std::erase_if(tweens_, gone);
    std::erase_if(added_, gone);
    std::move(added_.begin(), added_.end(), std::back_inserter(tweens_));
    added_.clear();
}

} // namespace engine
