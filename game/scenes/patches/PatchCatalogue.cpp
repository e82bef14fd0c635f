/*
 * Keeps the track patches in one fixed list and answers lookups by index and by name. The first
 * call of all() builds the list from the patch factories; indexOf() and at() work on it, and
 * startPad() and finish() chain the two. registerPrefabs() hands the same entries to the engine's
 * registry under their names and adds the loop piece, which has no index. The name lists at the
 * end are plain literals, so they must be kept in step with the names the patch factories produce.
 */
#include "game/scenes/patches/PatchCatalogue.h"

#include "game/scenes/patches/EndPatches.h"
#include "game/scenes/patches/HazardPatches.h"
#include "game/scenes/patches/JumpPatches.h"
#include "game/scenes/patches/LauncherPatches.h"
#include "game/scenes/patches/LoopPatches.h"
#include "game/scenes/patches/RoadPatches.h"

namespace game {

// Built on first use and constant from then on, so references and pointers into the list stay
// valid until the program ends. A new patch goes at the end: inserting one at 4 would turn a
// stored 4 from Ramp10 into something else.
const std::vector<PatchInfo>& PatchCatalogue::all() {
    // Order is part of the content: levels.json refers to these indexes.
    static const std::vector<PatchInfo> kAll{
        RoadPatches::straight(10.0f),                 // 0
        RoadPatches::straight(20.0f),                 // 1
        RoadPatches::straight(40.0f),                 // 2
        RoadPatches::straight(80.0f),                 // 3
        JumpPatches::ramp("Ramp10", 16.0f, 16.0f),    // 4: the early kicker, steep enough for a first flip
        JumpPatches::ramp("Ramp15", 15.0f, 14.0f),    // 5
        JumpPatches::ramp("Ramp20", 20.0f, 12.0f),    // 6
        JumpPatches::ramp("Ramp25", 25.0f, 10.0f),    // 7
        JumpPatches::ramp("Ramp35", 35.0f, 7.0f),     // 8
        JumpPatches::ramp("MegaRamp", 28.0f, 18.0f),  // 9
        JumpPatches::landing("Landing", 3.0f, 30.0f), // 10
        JumpPatches::landing("MegaLanding", 7.0f, 60.0f), // 11
        JumpPatches::gap("Gap10", 15.0f, 10.0f),          // 12
        JumpPatches::gap("Gap20", 20.0f, 20.0f),          // 13
        JumpPatches::gap("Gap30", 25.0f, 30.0f),          // 14
        LoopPatches::placeholder(),                       // 15
        RoadPatches::bridge(30.0f),                       // 16
        RoadPatches::bumps(1, 0.8f),                      // 17
        RoadPatches::bumps(3, 0.6f),                      // 18
        EndPatches::startPad(),                           // 19
        EndPatches::finish(),                             // 20
        HazardPatches::press(),                           // 21
        HazardPatches::crusherEnd(),                      // 22
        HazardPatches::pulseGate(),                       // 23
        HazardPatches::boxWall(),                         // 24
        HazardPatches::blockGap(),                        // 25
        HazardPatches::blockers(),                        // 26
        HazardPatches::swingGates(),                      // 27
        HazardPatches::bomb(),                            // 28
        HazardPatches::crashMachine(),                    // 29
        LauncherPatches::launchGap(),                     // 30
        LauncherPatches::booster(),                       // 31
        LauncherPatches::boostLanding(),                  // 32
        LauncherPatches::liftGap(),                       // 33
        LauncherPatches::shakeRoad(),                     // 34
        LauncherPatches::roundedPath(),                   // 35
        LauncherPatches::cameraBridge(),                  // 36
        LauncherPatches::fireRoad(),                      // 37
        LauncherPatches::fireworks(),                     // 38
    };
    return kAll;
}

// A linear search for an exact, case-sensitive match. If two entries shared a name, the one with
// the lower index would be found.
int PatchCatalogue::indexOf(std::string_view name) {
    const auto& list = all();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Because -1 gives null, at(indexOf(name)) can be chained and tested once for an unknown name.
const PatchInfo* PatchCatalogue::at(int index) {
    const auto& list = all();
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// The result of at() is dereferenced without a test, so the list has to hold an entry of exactly
// this name; the same goes for finish().
const PatchInfo& PatchCatalogue::startPad() {
    return *at(indexOf("StartPad"));
}

const PatchInfo& PatchCatalogue::finish() {
    return *at(indexOf("Finish"));
}

void PatchCatalogue::registerPrefabs() {
    for (const PatchInfo& info : all()) {
        engine::PrefabRegistry::add(info.name, info.prefab);
    }
    // The piece is built apart from the list so that it takes up no index. Being static, it is
    // made once, however often this method is called.
    static const PatchInfo kLoopPiece = LoopPatches::piece();
    engine::PrefabRegistry::add(kLoopPiece.name, kLoopPiece.prefab);
}

std::vector<std::string> PatchCatalogue::props() {
    return {"Ramp10", "Ramp15", "Ramp20", "Ramp25", "Ramp35", "MegaRamp", "Gap10", "Gap20", "Gap30", "Loop"};
}

// "Bump" and "Bumps3" are the names RoadPatches::bumps() makes for counts of 1 and 3; a different
// count in the list needs its new name here too.
std::vector<std::string> PatchCatalogue::launchers() {
    return {"Ramp10", "Ramp15", "Ramp20", "Ramp25", "Ramp35", "MegaRamp",
            "Gap10",  "Gap20",  "Gap30",  "Bump",   "Bumps3"};
}

std::vector<std::string> PatchCatalogue::roads() {
    return {"Road10", "Road20", "Road40", "Road80", "StartPad", "Finish"};
}

} // namespace game
