/*
 * Builds the end screen's leaderboard panel and wires it to a LeaderboardScript on the same
 * object. The script first gets its flag sprites and name pool, then four rows are made, each
 * adding a PlayerDetails record that points at the row's widgets. The builder only lays out the
 * rows and sets their starting content; the returned script holds the pointers needed to change
 * them.
 */
#include "game/scenes/gameplay/LeaderboardBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/art/FlagArt.h"
#include "engine/ui/art/UiArt.h"
#include "game/rewards/LeaderboardScript.h"
#include "game/scenes/gameplay/HudWidgets.h"

#include <string>

namespace game {

using engine::UiBuilder;

namespace {
constexpr float kRowHeight = 86.0f;
constexpr float kRowGap = 10.0f;

// The rivals' names: riders' nicknames, so they never read as the player's own.
const char* const kRivals[] = {"TurboTess",  "NitroNick",   "FlipQueen",  "RampRaider", "DustDevil",
                               "SkyHopper",  "LoopLegend",  "GearGhost",  "BoltBetty",  "RevRocket",
                               "WheelieWes", "StuntSasha",  "ClutchKing", "DriftDana",  "JumpJax",
                               "AxleAce",    "MotorMila",   "BackflipBo", "TorqueTia",  "RollerRey",
                               "PistonPete", "SparkSkylar", "HighwayHal", "CrashCora"};
} // namespace

LeaderboardScript& LeaderboardBuilder::build(const UiBuilder& box, bool levelComplete) {
    // Beside the end screen's box, on its left.
    UiBuilder board = box.child("Leaderboard");
    // The pivot is the board's right middle and the anchor the box's left middle, so the -16
    // leaves a 16 unit gap between them.
    board.anchor({0.0f, 0.5f}).pivot({1.0f, 0.5f}).pos({-16, 0}).size({380, 520}).sliced("panel_navy");
    UiBuilder title = board.child("Title");
    title.anchor({0.5f, 1.0f}).pos({0, -44}).size({360, 60});
    HudWidgets::label(title, "LEADERBOARD", 40, HudWidgets::kGoldText);

    auto& script = board.go().addComponent<LeaderboardScript>();
    script.LevelComplete = levelComplete;
    // The sprites follow the order of `codes()`, so an index into one list fits the other.
    for (const std::string& code : engine::FlagArt::codes()) {
        script.FlagSprites.push_back(engine::UiArt::sprite("flag_" + code));
    }
    // All 24 names are copied, so the script's list can be changed without touching the constant
    // table.
    script.PlayerNames.assign(std::begin(kRivals), std::end(kRivals));
    for (int j = 0; j < 4; ++j) {
        UiBuilder row = board.child("Row" + std::to_string(j));
        // Rows are 96 apart, the height plus the gap, which puts the four at -134, -230, -326 and
        // -422 from the board's top.
        row.anchor({0.5f, 1.0f})
            .pos({0, -134 - static_cast<float>(j) * (kRowHeight + kRowGap)})
            .size({350, kRowHeight})
            .sliced("panel_cream");
        UiBuilder rank = row.child("PlayerRank");
        rank.anchor({0, 0.5f}).pos({46, 0}).size({80, 60});
        PlayerDetails details;
        details.MainParent = row.lastImage();
        details.PlayerRank = &HudWidgets::label(rank, "67 -", 28, HudWidgets::kInkText);
        UiBuilder flag = row.child("PlayerFlag");
        flag.anchor({0, 0.5f}).pos({118, 0}).size({60, 42}).image("flag_fr");
        details.PlayerFlag = flag.lastImage();
        UiBuilder name = row.child("PlayerName");
        name.stretch(172, 6, 12, 6);
        details.PlayerName =
            &HudWidgets::label(name, "", 22, HudWidgets::kInkText, engine::TextAnchor::MiddleLeft);
        // The record is added by copy, so each of its pointers must be filled in before this line.
        script.Players.push_back(details);
    }
    return script;
}

} // namespace game
