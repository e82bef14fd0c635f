#pragma once

#include "engine/core/Entity.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

/// How much straight road a car needs before a stunt. A gap, a loop or a ramp onto a landing is laid
/// out for a car arriving at the take-off speed; a car revived at a checkpoint leaves at the launch
/// speed and must reach that speed on the flat before the stunt begins.
class StuntRunUp {
public:
    /// The speed the jumps are laid out for (their coin arcs follow it), m/s.
    static constexpr float kStuntSpeed = 24.0f;
    /// The longest gap takes more: at the take-off speed a car held back by air control falls short.
    static constexpr float kLongGapSpeed = 28.0f;
    /// The stunt speeds the run-up rig measures, m/s.
    static constexpr std::array<float, 6> kSpeeds{18.0f, 21.0f, kStuntSpeed, 26.0f, kLongGapSpeed, 30.0f};
    /// Metres each car (by index) needs from the revive launch to the stunt speed, and to the long gap's
    /// speed, with the gas held, as the run-up rig measures them, rounded up.
    static constexpr std::array<float, 10> kFromLaunch{18.0f, 15.0f, 16.0f, 14.0f, 15.0f,
                                                       13.0f, 13.0f, 13.0f, 13.0f, 12.0f};
    static constexpr std::array<float, 10> kFromLaunchToLongGap{33.0f, 25.0f, 30.0f, 23.0f, 27.0f,
                                                                25.0f, 21.0f, 24.0f, 24.0f, 22.0f};
    /// The revived car comes down within a couple of metres of the checkpoint and settles before GO.
    static constexpr float kSlack = 3.0f;

    /// Flat road a checkpoint needs ahead of it for a stunt taken at `speed` (kStuntSpeed or
    /// kLongGapSpeed): the slowest car's run-up and the slack.
    static float needed(float speed);
    /// What the first stunt ahead of `slot` asks for: needed() at its speed, or 0 when something else
    /// comes first.
    static float neededAhead(const engine::Entity& track, std::size_t patch, const engine::Entity& slot);
    /// `slot` leaves the run-up the stunt ahead asks for.
    static bool fits(const engine::Entity& track, std::size_t patch, const engine::Entity& slot);
    /// Metres of flat road from `slot` (a marker inside patch `patch` of `track`) to the start of the
    /// next stunt that needs speed; a large figure when something else comes first. Patches the
    /// catalogue does not know are taken as needing no speed.
    static float ahead(const engine::Entity& track, std::size_t patch, const engine::Entity& slot);
    /// Where a checkpoint goes instead of `slot` (in patch `patch`, short of run-up) so that exactly the
    /// needed run-up lies ahead: the index of the level patch, after patch `after`, holding that point and
    /// the point's z in it. Nothing when the road there is not level.
    static std::optional<std::pair<std::size_t, float>>
    pullBack(const engine::Entity& track, std::size_t patch, const engine::Entity& slot, int after);
    /// The patch is plain level road or a landing, whose run-out is level.
    static bool onRoad(std::string_view name);
    /// The patch needs a car arriving at the stunt speed.
    static bool needsSpeed(const engine::Entity& track, std::size_t patch);
    /// The speed the speed-needing patch `patch` is taken at.
    static float speedFor(const engine::Entity& track, std::size_t patch);

    static constexpr float kNoStunt = 1.0e6f;
};

} // namespace game
