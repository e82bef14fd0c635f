#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <array>
#include <memory>

namespace engine {

/// Builds car bodies and wheels from boxes and tapered blocks with vertex colours, so a whole body
/// draws with one white material. Car space: x right, y up, z forward, origin on the ground under the
/// middle of the car.
class CarBuilder {
public:
    /// Proportions and paint of one car.
    struct Style {
        /// Outer size of the body in metres.
        float length = 4.2f;
        float width = 1.8f;
        /// Roof height above the ground.
        float height = 1.38f;
        /// Gap under the body.
        float groundClearance = 0.22f;
        /// Tyre size.
        float wheelRadius = 0.36f;
        float wheelWidth = 0.26f;
        /// Distance between front and rear axles.
        float wheelBase = 2.6f;
        /// Distance between left and right wheel centres.
        float track = 1.56f;
        Color paint = Color::fromRgba8(210, 40, 36);
        /// Colour of the racing stripe over bonnet and roof.
        Color accent = Color::fromRgba8(245, 245, 240);
        /// Whether a wing sits on the boot.
        bool spoiler = true;
        /// Whether the glass house is part of the body mesh; off, `glass` makes it on its own (to draw
        /// see-through with someone inside).
        bool glassInBody = true;
    };

    /// The body: lower shell, glass house, roof, bumpers, lights and the spoiler.
    static std::shared_ptr<Mesh> body(const Style& style);
    /// The glass house alone, white: its material gives it tint and see-through.
    static std::shared_ptr<Mesh> glass(const Style& style);
    /// One wheel centred on its axle along x: tyre, rim and spokes, the rim's face towards +x. Turn the
    /// left-hand wheels half round y so their rims face outwards too.
    static std::shared_ptr<Mesh> wheel(const Style& style);
    /// Wheel centres in car space: front left, front right, rear left, rear right.
    static std::array<Vector3, 4> wheelPositions(const Style& style);
};

} // namespace engine
