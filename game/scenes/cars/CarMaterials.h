#pragma once

#include "engine/render/Material.h"

#include <memory>

namespace game {

/// The materials every car shares. Paint, glass and trim colours live in the meshes' vertex colours,
/// so each kind of surface is one material whatever the car.
class CarMaterials {
public:
    /// Glossy lacquer for the body shell (its dark glass shines with it).
    static std::shared_ptr<engine::Material> paint();
    /// Mirror-bright chrome and black trim.
    static std::shared_ptr<engine::Material> chrome();
    /// Satin vinyl for decals.
    static std::shared_ptr<engine::Material> decal();
    /// Tinted see-through window glass.
    static std::shared_ptr<engine::Material> glass();
    /// Unlit lamp lenses, so lights glow in shade too.
    static std::shared_ptr<engine::Material> lamp();
    /// Rubber and rims.
    static std::shared_ptr<engine::Material> wheel();
    /// Dull soot of the wreck.
    static std::shared_ptr<engine::Material> soot();
    /// Soft blended puffs for dust and smoke.
    static std::shared_ptr<engine::Material> puff();
    /// Additive glow for flames.
    static std::shared_ptr<engine::Material> flame();
};

} // namespace game
