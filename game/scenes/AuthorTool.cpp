/*
 * Dispatches a sub-command to a handler that builds tracks from their descriptions and reports on
 * them. All three handlers go through TrackBuilder::parse and build; two only print, while
 * challenges also computes targets and writes them back to the economy file. Output goes to the
 * caller's stream, and the return value is the exit code: 0 on success, otherwise one of the two
 * constants below.
 */
#include "game/scenes/AuthorTool.h"

#include "engine/platform/TextFile.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/Challenges.h"
#include "game/scenes/LevelDescriptions.h"
#include "game/scenes/StuntRunUp.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/patches/PatchCatalogue.h"

#include <charconv>

namespace game {

namespace {
// Wrong arguments; kExitContent stands for content that could not be read, built or written.
constexpr int kExitUsage = 2;
constexpr int kExitContent = 3;

// The described level's text: a level number picks from levels.json, anything else is a description.
std::string descriptionOf(const std::string& arg) {
    int n = -1;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    const auto& levels = LevelDescriptions::shared();
    // The whole argument must parse and be in range: "12" picks level 12, but "12x" or a number
    // past the last level is returned as description text.
    if (ec == std::errc() && end == arg.data() + arg.size() && n >= 0 &&
        static_cast<std::size_t>(n) < levels.size()) {
        return levels[static_cast<std::size_t>(n)];
    }
    return arg;
}
} // namespace

const std::vector<std::string>& AuthorTool::commands() {
    static const std::vector<std::string> kCommands{"level", "checkpoints", "challenges"};
    return kCommands;
}

int AuthorTool::run(const std::vector<std::string>& args, const std::string& contentDir, std::ostream& out) {
    if (args.empty()) {
        out << "author takes one of: level, checkpoints, challenges\n";
        return kExitUsage;
    }
    if (args[0] == "level") {
        return level(args, out);
    }
    if (args[0] == "checkpoints") {
        return checkpoints(out);
    }
    if (args[0] == "challenges") {
        return challenges(contentDir, out);
    }
    out << "author: unknown sub-command '" << args[0] << "'\n";
    return kExitUsage;
}

int AuthorTool::level(const std::vector<std::string>& args, std::ostream& out) {
    // args[0] is the sub-command itself, so exactly one value must follow; a description has to
    // arrive as a single argument.
    if (args.size() != 2) {
        out << "author level takes a level number or a description\n";
        return kExitUsage;
    }
    const auto track = TrackBuilder::build(TrackBuilder::parse(descriptionOf(args[1])), "Level");
    if (!track) {
        return kExitContent;
    }
    for (std::size_t i = 0; i < track->childCount(); ++i) {
        const engine::Entity& patch = *track->child(i);
        const PatchInfo* info = PatchCatalogue::at(PatchCatalogue::indexOf(patch.name()));
        // The position is the patch's centre, so its ends lie half a size either way: a centre at
        // z 30 with size 20 prints 20..40.
        const engine::Vector3 p = patch.transform().localPosition();
        out << i << " " << patch.name() << " z " << p.z - info->size.z * 0.5f << ".."
            << p.z + info->size.z * 0.5f << " top " << p.y + info->size.y * 0.5f
            << (patch.findChild("checkpoint") ? " checkpoint" : "") << "\n";
    }
    return 0;
}

int AuthorTool::checkpoints(std::ostream& out) {
    const auto& levels = LevelDescriptions::shared();
    out << "run-up needed before a stunt: " << StuntRunUp::needed(StuntRunUp::kStuntSpeed)
        << " m, before the longest gap: " << StuntRunUp::needed(StuntRunUp::kLongGapSpeed) << " m\n";
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const auto track = TrackBuilder::build(TrackBuilder::parse(levels[n]), "Level");
        out << "level " << n << ":";
        for (std::size_t i = 0; i < track->childCount(); ++i) {
            if (const engine::Entity* cp = track->child(i)->findChild("checkpoint")) {
                out << " " << i << " (" << track->child(i)->name();
                const float ahead = StuntRunUp::ahead(*track, i, *cp);
                // kNoStunt marks that no stunt follows on level road, and the distance is then
                // left out. The cast below drops the fraction, so 37.9 prints as 37.
                if (ahead < StuntRunUp::kNoStunt) {
                    out << ", " << static_cast<int>(ahead) << " m to a stunt";
                }
                out << ")";
            }
        }
        out << "\n";
    }
    return 0;
}

int AuthorTool::challenges(const std::string& contentDir, std::ostream& out) {
    const std::string path = contentDir + "/economy.json";
    GameEconomy economy;
    if (auto error = loadEconomyContent(path, economy)) {
        out << *error << "\n";
        return kExitContent;
    }
    // The raw text is needed next to the parsed records because rewriteTargets edits it line by
    // line, which keeps the rest of the file.
    const auto text = engine::readTextFile(path);
    const auto& levels = LevelDescriptions::shared();
    if (!text || levels.empty()) {
        return kExitContent;
    }
    // The Challenge records are levels 1..30; the tutorial has none.
    auto all = engine::Entity::create("ALL LEVELS");
    // Starting at 1 makes child 0 hold level 1, which lines it up with record 0 in AssignTask,
    // where pairing is by index.
    for (std::size_t n = 1; n < levels.size(); ++n) {
        all->addChild(TrackBuilder::build(TrackBuilder::parse(levels[n]), "Level_" + std::to_string(n)));
    }
    Challenges tool;
    tool.Probs = PatchCatalogue::props();
    tool.Roads = PatchCatalogue::roads();
    tool.AssignTask(*all, economy.level_details_For_Challenge);
    // Until here the new targets exist only in memory; the printout below runs only once the write
    // has succeeded.
    if (!engine::writeTextFileAtomic(
            path, Challenges::rewriteTargets(*text, economy.level_details_For_Challenge))) {
        return kExitContent;
    }
    for (const auto& r : economy.level_details_For_Challenge) {
        out << "level " << r.id << ": front " << r.required_front_flips << " back " << r.required_back_flips
            << " time " << r.required_time_to_complete << "\n";
    }
    return 0;
}

} // namespace game
