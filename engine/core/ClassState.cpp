/*
 * Keeps the resets in a function-local static, so static initialisers can register in any order
 * before main; they run in registration order.
 */
#include "engine/core/ClassState.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void ClassState::registerReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void ClassState::resetAll() {
    for (const auto& r : resets()) {
        r();
    }
}

} // namespace engine
