/*
 * Collects content checks and runs them in the order added, stopping at the first fault.
 */
#include "game/data/ContentChecks.h"

#include <vector>

namespace game {

namespace {
std::vector<ContentCheck>& checks() {
    // Built on first use, so static initialisers in other files can add checks whatever order they
    // run in.
    static std::vector<ContentCheck> all;
    return all;
}
} // namespace

bool addContentCheck(ContentCheck check) {
    checks().push_back(std::move(check));
    return true;
}

std::optional<std::string> checkContent(const std::string& contentDir) {
    for (const ContentCheck& check : checks()) {
        if (auto error = check(contentDir)) {
            return error;
        }
    }
    return std::nullopt;
}

} // namespace game
