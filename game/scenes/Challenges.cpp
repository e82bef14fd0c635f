/*
 * Derives level targets from patch names and puts them into the economy text. AssignTask counts
 * stunt props for the flip targets and calls stuntSections for the time limit, changing the
 * records it is given; rewriteTargets then copies such values into the lines of text. Both pair by
 * position, child i with record i and the n-th record line with the n-th record, so ids are never
 * compared.
 */
#include "game/scenes/Challenges.h"

#include "engine/util/Log.h"

#include <algorithm>
#include <sstream>

namespace game {

namespace {
struct Flips {
    int back;
    int front;
};
// Targets by stunt-prop count; -1 keeps the record's value. Counts of 0 and 7+ change nothing.
constexpr Flips kByProps[] = {{-1, -1}, {1, -1}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}};
constexpr int kSecondsPerPatch = 30;
constexpr int kSecondsOff = 60;

// The line with the number after "field": replaced by `value`; unchanged when the field is missing.
std::string withField(const std::string& line, const std::string& field, int value) {
    // The quotes are part of the search, so a longer key that merely contains the name does not
    // match.
    const std::size_t key = line.find('"' + field + '"');
    if (key == std::string::npos) {
        return line;
    }
    std::size_t at = line.find(':', key);
    if (at == std::string::npos) {
        return line;
    }
    at = line.find_first_not_of(" \t", at + 1);
    const std::size_t end = line.find_first_not_of("-0123456789", at);
    if (at == std::string::npos || end == at) {
        return line;
    }
    return line.substr(0, at) + std::to_string(value) + line.substr(end);
}
} // namespace

void Challenges::AssignTask(const engine::Entity& levels,
                            std::vector<LevelDetails_Challenge>& records) const {
    const std::size_t n = std::min(levels.childCount(), records.size());
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Entity& level = *levels.child(i);
        int props = 0;
        for (const auto& patch : level.children()) {
            props += static_cast<int>(std::count(Probs.begin(), Probs.end(), patch->name()));
        }
        LevelDetails_Challenge& rec = records[i];
        if (props >= 1 && props < static_cast<int>(std::size(kByProps))) {
            const Flips f = kByProps[props];
            rec.required_back_flips = f.back;
            // Only the front value needs this test: row 0, the one row with a back value of -1, is
            // excluded by the range check above.
            if (f.front >= 0) {
                rec.required_front_flips = f.front;
            }
        }
        // Three sections give 3 * 30 - 60 = 30, raised to 60; five give 90; eight give 180,
        // lowered to 170.
        rec.required_time_to_complete =
            std::clamp(stuntSections(level) * kSecondsPerPatch - kSecondsOff, kMinSeconds, kMaxSeconds);
    }
}

int Challenges::stuntSections(const engine::Entity& level) const {
    int sections = 0;
    bool inStunt = false;
    for (const auto& patch : level.children()) {
        const bool road = std::find(Roads.begin(), Roads.end(), patch->name()) != Roads.end();
        // Counts only the first patch of a non-road run: road, ramp, landing, road, hazard gives
        // 2.
        sections += !road && !inStunt ? 1 : 0;
        inStunt = !road;
    }
    return sections;
}

std::string Challenges::rewriteTargets(std::string_view economyJson,
                                       const std::vector<LevelDetails_Challenge>& records) {
    std::istringstream in{std::string(economyJson)};
    std::string out;
    std::string line;
    bool inside = false;
    std::size_t next = 0;
    while (std::getline(in, line)) {
        if (line.find("\"level_details_For_Challenge\"") != std::string::npos) {
            inside = true;
        } else if (inside && line.find(']') != std::string::npos && line.find('{') == std::string::npos) {
            // A line with ']' ends the array only if it has no '{', so a record line that contains
            // ']' is still rewritten.
            inside = false;
        } else if (inside && line.find('{') != std::string::npos && next < records.size()) {
            // Each line with '{' uses up one record, so a record's fields must sit on that same
            // line to be found.
            const LevelDetails_Challenge& r = records[next++];
            line = withField(line, "required_front_flips", r.required_front_flips);
            line = withField(line, "required_back_flips", r.required_back_flips);
            line = withField(line, "required_time_to_complete", r.required_time_to_complete);
        }
        out += line;
        out += '\n';
    }
    if (next < records.size()) {
        engine::Log::error("Challenges: the economy file has fewer Challenge lines than records");
    }
    return out;
}

} // namespace game
