#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Entity;
class Material;
class Mesh;
} // namespace engine

namespace game {

/// Shared pieces of the track patches: the palette, the road deck with its kerbs and collider, ground,
/// scenery and painted arrows. A patch's origin is the centre of its box; the road surface at its ends
/// sits `kDeck` above the box's bottom, so butted patches meet flush.
class PatchKit {
public:
    /// Height of the road surface above a patch's base where patches meet.
    static constexpr float kDeck = 1.0f;
    /// Width of the driven road between the kerbs.
    static constexpr float kRoadWidth = 8.0f;
    /// Width of a patch's strip: road, kerbs and the verge beside them.
    static constexpr float kStripWidth = 14.0f;
    /// Width of the ground beside a patch: far enough that no view runs off its side.
    static constexpr float kGroundWidth = 1600.0f;

    /// The colours and surfaces of the catalogue.
    enum class Paint {
        Asphalt,
        Stripes,
        Concrete,
        Grass,
        Kerb,
        White,
        Yellow,
        Red,
        Blue,
        Steel,
        Water,
        Bark,
        Leaves
    };

    /// The shared material of `paint`.
    static std::shared_ptr<engine::Material> material(Paint paint);

    /// Local height of the road surface at the ends of a patch of height `height`.
    static float deckY(float height) { return kDeck - height * 0.5f; }

    /// A static drawn child of `parent`.
    static engine::Entity& visual(engine::Entity& parent, const std::string& name,
                                  std::shared_ptr<engine::Mesh> mesh, Paint paint,
                                  engine::Vector3 localPosition = {});

    /// A solid road along `profile` (local z, local height of the surface): asphalt or striped top,
    /// kerbs, concrete sides down to `bottom`, and a triangle-mesh collider of the top and end faces.
    static engine::Entity& road(engine::Entity& patch, const std::vector<engine::Vector2>& profile,
                                float bottom, Paint top = Paint::Asphalt);
    /// Grass at local height y between local z0 and z1, `kGroundWidth` across: one meadow under a track.
    static void ground(engine::Entity& patch, float y, float z0, float z1);
    /// Cones along the verges and trees further out at height y, scattered by `seed` the same every build.
    static void scenery(engine::Entity& patch, float y, float z0, float z1, unsigned seed);
    /// Yellow chevrons painted up a slope between two (local z, local height) points.
    static void arrows(engine::Entity& patch, engine::Vector2 from, engine::Vector2 to);
    /// The marker a checkpoint may be put on, at a local point on the road.
    static void checkpointSlot(engine::Entity& patch, engine::Vector3 local);

    /// Height of a pickup's centre above the road: where the car's body passes.
    static constexpr float kPickupLift = 1.0f;
    /// Coins every `spacing` metres along a road profile (local z, local height of the surface).
    static void coinLine(engine::Entity& patch, const std::vector<engine::Vector2>& profile,
                         float spacing = 4.0f);
    /// Where a car leaving a lip (local z, height) at `degrees` is `along` metres further on, as (z, height).
    static engine::Vector2 flight(engine::Vector2 lip, float degrees, float along);
    /// Coins along that flight, from just past the lip for `length` metres.
    static void coinArc(engine::Entity& patch, engine::Vector2 lip, float degrees, float length);
    /// A diamond at a local point.
    static void diamond(engine::Entity& patch, engine::Vector3 local);
    /// A health pickup standing on the road at a local point.
    static void health(engine::Entity& patch, engine::Vector3 local);
    /// A fuel can placed at a local point; it settles onto the patch's road below that point.
    static void fuelCan(engine::Entity& patch, engine::Vector3 local);
    /// A box trigger volume of `size` as a child of `parent`, for the hazards' sensors.
    static engine::Entity& trigger(engine::Entity& parent, const std::string& name, engine::Vector3 local,
                                   engine::Vector3 size);
};

} // namespace game
