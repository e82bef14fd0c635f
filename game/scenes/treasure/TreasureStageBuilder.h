#pragma once

namespace engine {
class Entity;
class Scene;
} // namespace engine

namespace game {

class TreasureReveal;
struct TreasureChest;

/// The 3D stage a chest opens on: its own camera over a dark backdrop, and the chest made in code
/// (wooden body, lid on a hinge, metal bands, lock) in its kind's colours, with the collider taps hit.
class TreasureStageBuilder {
public:
    /// The stage as a root of `scene`, hidden, wired into `reveal`; returns the root.
    static engine::Entity& build(engine::Scene& scene, TreasureReveal& reveal);
    /// Paints the stage's chest in a kind's colours.
    static void paint(engine::Entity& chest, const TreasureChest& kind);
};

} // namespace game
