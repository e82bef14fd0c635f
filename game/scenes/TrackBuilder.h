#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Builds a track template from a level description: the start pad, the described patches and the
/// finish, butted end to end along +z with their bases at the reference height, then checkpoints and
/// the track's attributes on the root, and a fuel can over every patch between the ends. The root's
/// children are exactly the patches, in order.
class TrackBuilder {
public:
    /// Height the patches' bases sit at.
    static constexpr float kReferenceHeight = 0.0f;
    /// Patches between checkpoints.
    static constexpr int kCheckpointGap = 3;
    /// Where a track's root stands along z. The slingshot reads the car's world z against a limit 1 %
    /// further back, so the start must lie about 300 m behind the origin to give a pull of 3 m.
    static constexpr float kOriginZ = -293.0f;
    /// Top of the trigger under the whole track that wrecks a car falling off it, and its width.
    static constexpr float kCatcherTop = -3.0f;
    static constexpr float kCatcherWidth = 400.0f;
    /// Height above a patch's centre its fuel can is placed at, before it settles onto the road.
    static constexpr float kFuelCanHeight = 3.0f;
    /// How far beside the coin line down the road's middle a fuel can stands, so both can be seen.
    static constexpr float kFuelCanSide = 1.5f;
    /// Ground beyond each end of a track, so no view runs off its edge.
    static constexpr float kApron = 300.0f;

    /// The patch indexes of a description: decimal integers separated by any other characters.
    static std::vector<int> parse(std::string_view description);
    /// The template tree named `name`, or null (logged) for an empty list. Unknown indexes are logged
    /// and left out. With `introCutscene` the root gets an intro cutscene object (off).
    static std::unique_ptr<engine::Entity> build(const std::vector<int>& patches, const std::string& name,
                                                 bool introCutscene = false);
    /// World position of the landing marker of a track spawned at its own pose.
    static engine::Vector3 landingPoint();
    /// A template that builds `description` afresh each time it is spawned.
    static engine::Prefab prefab(std::string description, std::string name, bool introCutscene = false);
};

} // namespace game
