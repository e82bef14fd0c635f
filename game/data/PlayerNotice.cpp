/*
 * Holds notice texts in one process-wide object with two lists: a lasting record, and a queue that
 * is emptied once its texts are shown.
 */
#include "game/data/PlayerNotice.h"

#include "engine/ads/AdsSdk.h"
#include "engine/core/ClassState.h"
#include "engine/util/Log.h"

#include <algorithm>

namespace game {

namespace {

struct Notices {
    std::vector<std::string> posted;
    std::vector<std::string> waiting;
};

Notices& notices() {
    static Notices n;
    return n;
}

// The comma expression registers the reset while this file's globals are initialized; the stored
// value is just true.
const bool kRegistered = (engine::ClassState::registerReset(&PlayerNotice::resetClassState), true);

} // namespace

void PlayerNotice::post(const std::string& text) {
    Notices& n = notices();
    // Compares with the queue only, so a text already shown can be posted again.
    if (std::find(n.waiting.begin(), n.waiting.end(), text) != n.waiting.end()) {
        return;
    }
    engine::Log::info("notice: " + text);
    n.posted.push_back(text);
    n.waiting.push_back(text);
}

void PlayerNotice::deliver() {
    Notices& n = notices();
    engine::AdsSdk* sdk = engine::AdsSdk::current();
    // Without a platform object the queue stays as it is for a later call.
    if (n.waiting.empty() || !sdk) {
        return;
    }
    for (const std::string& text : n.waiting) {
        sdk->showToast(text);
    }
    n.waiting.clear();
}

const std::vector<std::string>& PlayerNotice::posted() {
    return notices().posted;
}

void PlayerNotice::resetClassState() {
    notices() = {};
}

} // namespace game
