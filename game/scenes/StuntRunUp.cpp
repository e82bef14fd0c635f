#include "game/scenes/StuntRunUp.h"

#include "game/scenes/patches/PatchCatalogue.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

// Straight, level road a car gathers speed on.
bool flat(std::string_view name) {
    for (const char* road : {"StartPad", "Road10", "Road20", "Road40", "Road80", "Bridge30"}) {
        if (name == road) {
            return true;
        }
    }
    return false;
}

bool startsWith(std::string_view name, std::string_view head) {
    return name.substr(0, head.size()) == head;
}

// Landings end in a level run-out, where their checkpoints stand.
bool landing(std::string_view name) {
    return name == "Landing" || name == "MegaLanding";
}

float length(const engine::Entity& patch) {
    const PatchInfo* info = PatchCatalogue::at(PatchCatalogue::indexOf(patch.name()));
    return info ? info->size.z : 0.0f;
}

} // namespace

bool StuntRunUp::onRoad(std::string_view name) {
    return flat(name) || landing(name);
}

float StuntRunUp::needed(float speed) {
    const auto& table = speed > kStuntSpeed ? kFromLaunchToLongGap : kFromLaunch;
    return *std::max_element(table.begin(), table.end()) + kSlack;
}

float StuntRunUp::speedFor(const engine::Entity& track, std::size_t patch) {
    return track.child(patch)->name() == "Gap30" ? kLongGapSpeed : kStuntSpeed;
}

float StuntRunUp::neededAhead(const engine::Entity& track, std::size_t patch, const engine::Entity& slot) {
    if (ahead(track, patch, slot) >= kNoStunt) {
        return 0.0f;
    }
    for (std::size_t i = patch + 1; i < track.childCount(); ++i) {
        if (needsSpeed(track, i)) {
            return needed(speedFor(track, i));
        }
    }
    return 0.0f;
}

bool StuntRunUp::fits(const engine::Entity& track, std::size_t patch, const engine::Entity& slot) {
    return ahead(track, patch, slot) >= neededAhead(track, patch, slot);
}

bool StuntRunUp::needsSpeed(const engine::Entity& track, std::size_t patch) {
    const std::string_view name = track.child(patch)->name();
    if (startsWith(name, "Gap") || name == "Loop") {
        return true;
    }
    // A ramp onto plain road is a hop at any speed; onto a landing it has a gap to clear.
    const bool ramp = startsWith(name, "Ramp") || name == "MegaRamp";
    return ramp && patch + 1 < track.childCount() && landing(track.child(patch + 1)->name());
}

float StuntRunUp::ahead(const engine::Entity& track, std::size_t patch, const engine::Entity& slot) {
    const engine::Entity& own = *track.child(patch);
    // A checkpoint at the head of a hazard has the hazard to pass first.
    if (!onRoad(own.name())) {
        return kNoStunt;
    }
    // Patch origins sit at their boxes' centres, so the slot's local z counts from the middle.
    float run = length(own) * 0.5f - slot.transform().localPosition().z;
    for (std::size_t i = patch + 1; i < track.childCount(); ++i) {
        const engine::Entity& next = *track.child(i);
        if (needsSpeed(track, i)) {
            return run;
        }
        if (!flat(next.name())) {
            return kNoStunt;
        }
        run += length(next);
    }
    return kNoStunt;
}

std::optional<std::pair<std::size_t, float>>
StuntRunUp::pullBack(const engine::Entity& track, std::size_t patch, const engine::Entity& slot, int after) {
    const float ahead = StuntRunUp::ahead(track, patch, slot);
    if (ahead >= kNoStunt) {
        return std::nullopt;
    }
    // Along the track: the slot, then the point the run-up must start from.
    const float at = track.child(patch)->transform().localPosition().z + slot.transform().localPosition().z -
                     (neededAhead(track, patch, slot) - ahead);
    for (std::size_t j = patch + 1; j-- > 0 && static_cast<int>(j) > after;) {
        const engine::Entity& p = *track.child(j);
        const float middle = p.transform().localPosition().z;
        const float half = length(p) * 0.5f;
        if (at > middle + half) {
            return std::nullopt;
        }
        if (!flat(p.name())) {
            return std::nullopt;
        }
        if (at >= middle - half) {
            return std::pair{j, at - middle};
        }
    }
    return std::nullopt;
}

} // namespace game
