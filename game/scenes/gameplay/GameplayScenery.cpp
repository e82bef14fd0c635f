/*
 * Raises three rows of box towers on each side of the track, cut into 200 m blocks that each
 * become one entity with a single merged mesh. One seeded generator runs through the blocks in
 * order, so an extra or missing draw changes the towers that come after it. The returned handles
 * let the level switch blocks off later.
 */
#include "game/scenes/gameplay/GameplayScenery.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/util/Random.h"
#include "game/scenes/TrackBuilder.h"

#include <array>
#include <memory>
#include <string>

namespace game {

using engine::Color;
using engine::Vector3;

namespace {
constexpr float kBlockLength = 200.0f;
constexpr std::array<Color, 6> kFacades{Color::fromRgba8(214, 206, 192), Color::fromRgba8(170, 184, 200),
                                        Color::fromRgba8(201, 167, 140), Color::fromRgba8(146, 158, 170),
                                        Color::fromRgba8(228, 222, 210), Color::fromRgba8(120, 140, 160)};
constexpr Color kGlass = Color::fromRgba8(70, 96, 126);
constexpr Color kRoof = Color::fromRgba8(96, 96, 100);

// One tower: a facade box, bands of glass a hair in front of it on the two faces that see the track,
// and a darker roof slab.
void tower(engine::MeshBuilder& mesh, engine::Random& random, Vector3 base, float side) {
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be left to the compiler.
    const float width = random.range(14.0f, 30.0f);
    const float depth = random.range(14.0f, 30.0f);
    const float height = random.range(24.0f, 110.0f);
    const Color facade =
        kFacades[static_cast<std::size_t>(random.range(0, static_cast<int>(kFacades.size())))];
    mesh.setColor(facade).box(base + Vector3{0.0f, height * 0.5f, 0.0f}, {width, height, depth});
    mesh.setColor(kRoof).box(base + Vector3{0.0f, height + 0.4f, 0.0f}, {width * 0.9f, 0.8f, depth * 0.9f});
    // Windows face the track (towards -side on x) and the way the player comes from (-z).
    const float faceX = base.x - side * (width * 0.5f + 0.05f);
    // Half the pane's 0.1 m thickness: a tower 20 m deep at z = 100 has its wall at 90 and the
    // glass centred on 89.95.
    const float faceZ = base.z - depth * 0.5f - 0.05f;
    mesh.setColor(kGlass);
    // A 24 m tower gets bands at 4, 8, 12, 16 and 20. The test keeps more than 1 m of wall above
    // the top band.
    for (float y = 4.0f; y + 2.0f < height; y += 4.0f) {
        mesh.box({faceX, base.y + y, base.z}, {0.1f, 2.0f, depth * 0.8f});
        mesh.box({base.x, base.y + y, faceZ}, {width * 0.8f, 2.0f, 0.1f});
    }
}
} // namespace

std::vector<engine::Ref<engine::Entity>> GameplayScenery::city(engine::Scene& scene, unsigned seed) {
    engine::Random random(seed);
    auto material = std::make_shared<engine::Material>(engine::Material::Shader::Lit);
    engine::Entity& root = scene.createObject("City");
    std::vector<engine::Ref<engine::Entity>> blocks;
    // Nothing but pictures: headless the blocks stand empty.
    const bool drawn = engine::Renderer::drawsPictures();
    // The test looks at a block's start, so the last block may reach past kCityLength.
    for (float z0 = TrackBuilder::kOriginZ - kBlockLength; z0 < kCityLength; z0 += kBlockLength) {
        engine::Entity& block = root.createChild("Block " + std::to_string(blocks.size()));
        blocks.emplace_back(&block);
        if (!drawn) {
            continue;
        }
        engine::MeshBuilder mesh;
        for (const float side : {-1.0f, 1.0f}) {
            for (float z = z0; z < z0 + kBlockLength; z += random.range(34.0f, 48.0f)) {
                for (int row = 0; row < 3; ++row) {
                    // Row centres lie 70 to 82, 115 to 127 and 160 to 172 m out. With towers up to
                    // 30 m wide, about 3 m stays free between rows; more jitter or width eats into
                    // that.
                    const float x =
                        side * (kCityNearX + static_cast<float>(row) * 45.0f + random.range(0.0f, 12.0f));
                    tower(mesh, random, {x, -0.5f, z}, side);
                }
            }
        }
        block.addComponent<engine::MeshRenderer>(mesh.build(), material, true);
    }
    return blocks;
}

} // namespace game
