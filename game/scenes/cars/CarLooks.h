#pragma once

#include "engine/render/Mesh.h"
#include "game/scenes/cars/CarDesign.h"

#include <memory>

namespace game {

/// The meshes of a car beyond the engine's body and wheel: bolt-on trim, decals, lamp lenses and the
/// burnt-out wreck. All in the car builder's space (origin on the ground under the middle of the car).
class CarLooks {
public:
    /// Chrome and black trim: grille, exhaust tips, and the design's cage, bull bar, light bar, scoop,
    /// wing and side pipes.
    static std::shared_ptr<engine::Mesh> trim(const CarDesign& design);
    /// Side stripes, bonnet flash and the door roundels with the race number.
    static std::shared_ptr<engine::Mesh> decals(const CarDesign& design);
    /// Head, tail and roof lamp lenses, drawn unlit so they glow.
    static std::shared_ptr<engine::Mesh> lamps(const CarDesign& design);
    /// The body as a charred, sagging shell.
    static std::shared_ptr<engine::Mesh> wreck(const CarDesign& design);
};

} // namespace game
