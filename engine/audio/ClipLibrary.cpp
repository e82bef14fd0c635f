/*
 * Maps clip names to synthesis functions and caches what they make. A lookup goes through the
 * recipe table first, then the locked cache, and only synthesizes on a miss. warmUp fills the
 * cache through the same path from several threads, so later lookups only take the lock and share
 * the stored clip.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/synth/CueClips.h"
#include "engine/audio/synth/EngineClips.h"
#include "engine/audio/synth/ImpactClips.h"
#include "engine/audio/synth/MotionClips.h"
#include "engine/audio/synth/MusicClips.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Recipes may run on several warm-up threads at once, so a `make` function must not change shared
// state without synchronization.
struct Recipe {
    std::string_view name;
    AudioClip (*make)();
};

// The order is visible through names() and sets the warm-up order, which starts at the end; put
// slow clips last. The array size must be raised along with a new entry.
constexpr std::array<Recipe, 29> kRecipes = {{
    {"EngineIdle", &synth::engineIdle},
    {"EngineHigh", &synth::engineHigh},
    {"EngineHighOff", &synth::engineHighOff},
    {"Wind", &synth::wind},
    {"Boost", &synth::boost},
    {"Blast", &synth::blast},
    {"Crunch", &synth::crunch},
    {"MetalBox", &synth::metalBox},
    {"PressMachine", &synth::pressMachine},
    {"Launcher", &synth::launcher},
    {"Skid", &synth::skid},
    {"Checkpoint", &synth::checkpoint},
    {"SingleCoin", &synth::singleCoin},
    {"LotsOfCoins", &synth::lotsOfCoins},
    {"CountdownBeep", &synth::countdownBeep},
    {"CountdownGo", &synth::countdownGo},
    {"TyreTap", &synth::tyreTap},
    {"RopeStretch", &synth::ropeStretch},
    {"Shot", &synth::shot},
    {"BurnOut", &synth::burnOut},
    {"HelicopterRotor", &synth::helicopterRotor},
    {"ButtonTap", &synth::buttonTap},
    {"Clapping", &synth::clapping},
    {"Congratulation", &synth::congratulation},
    {"TimerTick", &synth::timerTick},
    {"BombTicking", &synth::bombTicking},
    {"Fuel", &synth::fuel},
    {"MenuMusic", &synth::menuMusic},
    {"GameplayMusic", &synth::gameplayMusic},
}};

// Built at compile time from the recipes, so the two lists cannot drift apart.
constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        names[i] = kRecipes[i].name;
    }
    return names;
}();

const Recipe* find(std::string_view name) {
    for (const Recipe& r : kRecipes) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

// Clips are immutable and outlive any one engine, so the cache is per process.
struct Cache {
    std::mutex mutex;
    // The keys do not own their text. They must view the names in kRecipes, which last as long as
    // the process, and not a caller's string.
    std::map<std::string_view, std::shared_ptr<const AudioClip>> clips;
};

Cache& cache() {
    // A function-local static is initialized once even when several threads arrive together.
    static Cache c;
    return c;
}

} // namespace

std::shared_ptr<const AudioClip> ClipLibrary::get(std::string_view name) {
    const Recipe* recipe = find(name);
    if (recipe == nullptr) {
        Log::error("ClipLibrary: no clip called '" + std::string(name) + "'");
        return nullptr;
    }
    Cache& c = cache();
    {
        const std::lock_guard lock(c.mutex);
        // Searches by recipe->name, which has the same text as `name` but outlives the call.
        if (const auto found = c.clips.find(recipe->name); found != c.clips.end()) {
            return found->second;
        }
    }
    // Synthesize unlocked so warm-up workers run side by side; if two threads race for one clip the
    // first stored copy wins.
    auto made = std::make_shared<const AudioClip>(recipe->make());
    const std::lock_guard lock(c.mutex);
    // try_emplace leaves an existing entry alone, so a thread that lost the race drops its own
    // copy and returns the stored one. All callers therefore share one clip per name.
    return c.clips.try_emplace(recipe->name, std::move(made)).first->second;
}

bool ClipLibrary::has(std::string_view name) {
    return find(name) != nullptr;
}

std::span<const std::string_view> ClipLibrary::names() {
    return kNames;
}

void ClipLibrary::warmUp() {
    // Clips are independent, so they are made side by side and start-up waits about as long as the
    // slowest one. Workers take the table from the end, where the long music loops sit.
    std::atomic<std::size_t> taken{0};
    // hardware_concurrency may report 0 when the count is unknown; the lower bound still gives one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&taken] {
            // Each fetch-and-increment hands an index to exactly one worker. With 29 recipes, 0
            // maps to entry 28 (GameplayMusic) and 1 to entry 27 (MenuMusic); a worker leaves when
            // its index reaches 29.
            for (std::size_t i = taken++; i < kRecipes.size(); i = taken++) {
                get(kRecipes[kRecipes.size() - 1 - i].name);
            }
        });
    }
    // The workers hold a reference to `taken`, so they must all finish before it goes out of
    // scope.
    for (std::thread& t : pool) {
        t.join();
    }
}

std::optional<AudioClip> ClipLibrary::synthesize(std::string_view name) {
    const Recipe* recipe = find(name);
    if (recipe == nullptr) {
        return std::nullopt;
    }
    return recipe->make();
}

} // namespace engine
