#include "engine/audio/ClipLibrary.h"

#include "engine/audio/synth/Canvas.h"
#include "engine/audio/synth/CueClips.h"
#include "engine/audio/synth/EngineClips.h"
#include "engine/audio/synth/ImpactClips.h"
#include "engine/audio/synth/MotionClips.h"
#include "engine/audio/synth/MusicClips.h"
#include "engine/util/Log.h"
#include "engine/util/WorkCounters.h"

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

struct Recipe {
    std::string_view name;
    synth::DeferredSound (*make)();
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

// Clips are independent, so they are made side by side and take about as long as the slowest one.
// Workers take the table from the end, where the long music loops sit.
struct WarmUp {
    std::atomic<std::size_t> taken{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> pool;

    void start(unsigned most) {
        const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, most);
        for (unsigned w = 0; w < workers; ++w) {
            pool.emplace_back([this] {
                for (std::size_t i = taken++; i < kRecipes.size() && !stop; i = taken++) {
                    ClipLibrary::get(kRecipes[kRecipes.size() - 1 - i].name)->samples();
                }
            });
        }
    }
    void join() {
        for (std::thread& t : pool) {
            t.join();
        }
        pool.clear();
    }
    ~WarmUp() {
        stop = true;
        join();
    }
};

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
        if (const auto found = c.clips.find(recipe->name); found != c.clips.end()) {
            return found->second;
        }
    }
    // Only the shape is known here; the samples are drawn when first mixed (never, with no sound
    // device), or by a warm-up worker.
    synth::DeferredSound sound = recipe->make();
    const std::size_t frames = synth::Canvas::framesFor(sound.seconds);
    const int channels = sound.channels;
    auto made = std::make_shared<const AudioClip>(
        std::string(recipe->name), channels, frames, [sound = std::move(sound)] {
            synth::Canvas canvas(sound.seconds, sound.channels, sound.looping);
            sound.draw(canvas);
            return canvas.takeSamples();
        });
    const std::lock_guard lock(c.mutex);
    return c.clips.try_emplace(recipe->name, std::move(made)).first->second;
}

bool ClipLibrary::has(std::string_view name) {
    return find(name) != nullptr;
}

std::span<const std::string_view> ClipLibrary::names() {
    return kNames;
}

void ClipLibrary::warmUp() {
    WarmUp w;
    w.start(8);
    w.join();
}

void ClipLibrary::warmUpInBackground() {
    // The cache is made first so it outlives the workers, which the holder joins at exit.
    cache();
    static WarmUp background;
    // Two workers leave the other cores to the first frames they run behind.
    if (background.pool.empty()) {
        background.start(2);
    }
}

std::optional<AudioClip> ClipLibrary::synthesize(std::string_view name) {
    const Recipe* recipe = find(name);
    if (recipe == nullptr) {
        return std::nullopt;
    }
    WorkCounters::countSound();
    const synth::DeferredSound sound = recipe->make();
    synth::Canvas canvas(sound.seconds, sound.channels, sound.looping);
    sound.draw(canvas);
    return std::optional<AudioClip>(std::in_place, canvas.toClip(std::string(recipe->name)));
}

} // namespace engine
