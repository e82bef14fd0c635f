/*
 * Wraps a track template in another that, at each spawn, builds the inner track and then hangs
 * trigger boxes on some of its patches. Patches are found by catalogue name, and their catalogue
 * length turns "before", "at the end of" and "past" into local z offsets. A patch's origin is the
 * middle of its length, so minus half the length is the near edge and plus half the far edge. A
 * patch the track lacks just gets no trigger.
 */
#include "game/scenes/TutorialTrack.h"

#include "engine/core/Entity.h"
#include "engine/math/Vector3.h"
#include "game/rewards/TutorialPoint.h"
#include "game/rewards/TutorialStep.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "game/scenes/patches/PatchKit.h"

#include <string>

namespace game {

using engine::Entity;
using engine::Vector3;
using Step = TutorialStep::Step;

namespace {
// Tall and wide, so a car flying over them or off the middle of the road still passes through.
constexpr float kWidth = 30.0f;
constexpr float kHeight = 40.0f;
constexpr float kDepth = 3.0f;
constexpr int kBumps = 17;
// Catalogue index whose length is used to place the start point on the patch after the pad.
constexpr int kFirstStraight = 2;

// Indexed by the numeric value of Step, so the order must match that enum.
const char* const kStepNames[] = {"TutorialStart", "ShowAcceleration", "TurnOffAccelerator",
                                  "TurnOnBrake",   "TurnOffBrake",     "TurnOnRightTurn",
                                  "TurnOffLeft",   "TurnOnLeftTurn",   "TurnOffRight"};

// The first patch of the track made from the catalogue entry, and that entry's length.
Entity* firstOf(Entity& track, int catalogueIndex, float& length) {
    // The length is written whenever the catalogue has the entry, even if the track turns out not
    // to contain the patch.
    const PatchInfo* info = PatchCatalogue::at(catalogueIndex);
    if (!info) {
        return nullptr;
    }
    length = info->size.z;
    for (std::size_t i = 0; i < track.childCount(); ++i) {
        if (track.child(i)->name() == info->name) {
            return track.child(i);
        }
    }
    return nullptr;
}

// Accepts a null patch and does nothing, so callers can pass a failed search straight in.
void point(Entity* patch, Step step, float z, float depth = kDepth) {
    if (!patch) {
        return;
    }
    Entity& go = PatchKit::trigger(*patch, kStepNames[static_cast<int>(step)], {0.0f, 0.0f, z},
                                   {kWidth, kHeight, depth});
    go.addComponent<TutorialStep>().step = step;
}

// The ramp met first along the road, and its length.
Entity* firstRamp(Entity& track, float& length) {
    // The road is the outer loop, so the ramp nearest the start wins whatever its place in the
    // name list.
    for (std::size_t i = 0; i < track.childCount(); ++i) {
        for (const char* name : {"Ramp10", "Ramp15", "Ramp20", "Ramp25", "Ramp35", "MegaRamp"}) {
            const PatchInfo* info = PatchCatalogue::at(PatchCatalogue::indexOf(name));
            if (info && track.child(i)->name() == info->name) {
                length = info->size.z;
                return track.child(i);
            }
        }
    }
    return nullptr;
}
} // namespace

engine::Prefab TutorialTrack::tutorial(engine::Prefab track) {
    return [track = std::move(track)] {
        auto root = track();
        if (!root || root->childCount() == 0) {
            return root;
        }
        // Just past the start pad, where the launched car rolls through it after the go.
        if (root->childCount() > 1) {
            // Two metres inside the patch's near edge: a 20 m patch gives z = -8. This relies on
            // the track opening with that catalogue entry, as the length is not taken from the
            // child.
            const PatchInfo* first = PatchCatalogue::at(kFirstStraight);
            point(root->child(1), Step::Start, first ? -first->size.z * 0.5f + 2.0f : 0.0f);
        }
        float bumps = 0.0f;
        // The bumps the tutorial track brakes for.
        Entity* bump = firstOf(*root, kBumps, bumps);
        // Braking starts 10 m before the bumps and ends at their far edge; for 20 m of bumps that
        // is z = -20 and z = 10.
        point(bump, Step::TurnOnBrake, -bumps * 0.5f - 10.0f);
        point(bump, Step::TurnOffBrake, bumps * 0.5f);
        float ramp = 0.0f;
        Entity* lip = firstRamp(*root, ramp);
        // For a 30 m ramp the three points lie at z = -35, 14 and 17. The last two centres are 3 m
        // apart, the same as kDepth.
        point(lip, Step::ShowAcceleration, -ramp * 0.5f - 20.0f);
        point(lip, Step::TurnOffAccelerator, ramp * 0.5f - 1.0f);
        point(lip, Step::TurnOnRightTurn, ramp * 0.5f + 2.0f);
        float landing = 0.0f;
        // Searched from the start of the track, not from the ramp, so the first landing must be
        // the one that follows the first ramp.
        Entity* down = firstOf(*root, PatchCatalogue::indexOf("Landing"), landing);
        // These two stay in driving order only while the landing is longer than 8 m.
        point(down, Step::TurnOffLeft, -landing * 0.5f + 4.0f);
        point(down, Step::TurnOnLeftTurn, 0.0f);
        point(down, Step::TurnOffRight, landing * 0.5f + 10.0f);
        return root;
    };
}

engine::Prefab TutorialTrack::withRotateHint(engine::Prefab track) {
    return [track = std::move(track)] {
        auto root = track();
        float length = 0.0f;
        // A null track or one without a ramp is returned unchanged. Otherwise the hint sits 2 m
        // past the lip, where the tutorial puts its first rotate point.
        if (Entity* ramp = root ? firstRamp(*root, length) : nullptr) {
            PatchKit::trigger(*ramp, "TutorialPoint", {0.0f, 0.0f, length * 0.5f + 2.0f},
                              {kWidth, kHeight, kDepth})
                .addComponent<TutorialPoint>();
        }
        return root;
    };
}

} // namespace game
