#pragma once

#include "game/scenes/patches/PatchInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The patch templates a level description indexes into, in a fixed order, plus the pieces that only
/// placeholders load. Hazard and pickup patches append to the list, so existing indexes keep meaning.
class PatchCatalogue {
public:
    /// Every patch of the catalogue; a description's integers index this list.
    static const std::vector<PatchInfo>& all();
    /// Index of the patch `name`, or -1.
    static int indexOf(std::string_view name);
    /// The patch at `index`, or null when out of range.
    static const PatchInfo* at(int index);
    /// The first and last patch of every track.
    static const PatchInfo& startPad();
    static const PatchInfo& finish();
    /// Registers every patch and every placeholder piece as a named template.
    static void registerPrefabs();
    /// Names of the stunt patches (ramps, gaps, loops) that the Challenge targets count.
    static std::vector<std::string> props();
    /// Names of the patches that throw a car into the air: the ramps, the gaps' take-offs and the bumps.
    static std::vector<std::string> launchers();
    /// Names of the plain pieces: straights, the start pad and the finish. Every other piece belongs to a
    /// stunt or hazard section.
    static std::vector<std::string> roads();
};

} // namespace game
