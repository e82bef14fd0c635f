/*
 * Builds the run's report as a single line of JSON from a filled RunReport. reportJson writes the
 * figures of the whole run and leaves out groups that do not apply, while levelJson turns each
 * played level into an object that reportJson places in the output.
 */
#include "app/Report.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {
nlohmann::json levelJson(const game::LevelResult& l) {
    // Indexed by the mode number that modeNumber gives, so 2 is "racing"; the empty first entry
    // fills the unused 0.
    static constexpr const char* kModes[] = {"", "arcade", "racing", "challenge"};
    nlohmann::json j;
    j["outcome"] = l.outcome;
    j["reason"] = l.reason;
    // The range test guards the array access; a mode outside 1 to 3 is written as an empty name.
    j["mode"] = l.mode >= 1 && l.mode <= 3 ? kModes[l.mode] : "";
    j["level"] = l.level;
    j["clock_left"] = l.clockLeft;
    j["front_flips"] = l.frontFlips;
    j["back_flips"] = l.backFlips;
    j["level_coins"] = l.levelCoins;
    j["credited_coins"] = l.creditedCoins;
    j["stars"] = l.stars;
    j["progress"] = l.progress;
    if (l.mode == 2) {
        j["opponent_progress"] = l.opponentProgress;
        j["opponent_wrecks"] = l.opponentWrecks;
        j["track_length"] = l.trackLength;
    }
    j["rank"] = l.rank;
    if (!l.flights.empty()) {
        nlohmann::json flights = nlohmann::json::array();
        for (const game::Flight& f : l.flights) {
            flights.push_back({{"air_seconds", f.airSeconds},
                               {"turned_degrees", f.turnedDegrees},
                               {"held_seconds", f.heldSeconds},
                               {"rate_at_release", f.rateAtRelease},
                               {"rate_after_release", f.rateAfterRelease},
                               {"front_flips", f.frontFlips},
                               {"back_flips", f.backFlips},
                               {"upright", f.upright}});
        }
        j["flights"] = flights;
    }
    return j;
}
} // namespace

std::string reportJson(const RunReport& r) {
    nlohmann::json j;
    j["frames"] = r.frames;
    j["physics_steps"] = r.physicsSteps;
    j["simulated_seconds"] = r.simulatedSeconds;
    j["wall_ms"] = r.wallMs;
    // A rig run by runRig leaves loopMs at zero, so these figures are omitted rather than reported
    // as zeros.
    if (r.loopMs > 0.0) {
        j["loop_ms"] = r.loopMs;
        j["frame_ms_median"] = r.frameMsMedian;
        j["painted_pictures"] = r.paintedPictures;
        j["synthesized_sounds"] = r.synthesizedSounds;
    }
    j["exit"] = r.exitCode;
    j["scene"] = r.scene;
    j["screen"] = r.screen.empty() ? r.scene : r.screen;
    j["coins"] = r.coins;
    j["diamonds"] = r.diamonds;
    // The rig value stays null unless runRig filled it.
    if (!r.rig.is_null()) {
        j["rig"] = r.rig;
    } else {
        j["chests"] = {{"slots", r.chestSlots}, {"main_slot", r.mainSlotChest}};
        j["cards_revealed"] = r.cardsRevealed;
        j["daily_gifts_claimed"] = r.giftsClaimed;
    }
    if (!r.levels.empty()) {
        // update() copies the last level's keys to the top level and would overwrite equal names,
        // so a new key in levelJson must not clash with one above.
        j.update(levelJson(r.levels.back()));
        nlohmann::json all = nlohmann::json::array();
        for (const auto& l : r.levels) {
            all.push_back(levelJson(l));
        }
        j["levels"] = all;
    }
    return j.dump();
}

} // namespace app
