/*
 * Makes the plain road patches: straights, rows of bumps and a bridge. Each factory works out the
 * box and the name at once and returns them with a function that builds a new copy when called.
 * That function starts from the box, takes the road height from deckY() and the half length h, and
 * then adds road, markings and pickups through PatchKit. All profiles start and end at deck height
 * at -h and h, which is what lets neighbouring patches meet flush.
 */
#include "game/scenes/patches/RoadPatches.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/patches/PatchKit.h"

#include <cmath>
#include <string>

namespace game {

using engine::Entity;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kHumpLength = 8.0f;
constexpr float kFlatBetween = 3.0f;

// Rounds to whole metres, so 10.0 gives "10". Two lengths that round alike would end up with the
// same template name.
std::string metres(float v) {
    return std::to_string(static_cast<int>(std::lround(v)));
}
} // namespace

PatchInfo RoadPatches::straight(float length) {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, length};
    const std::string name = "Road" + metres(length);
    // Name and size are captured by value, because the function is kept in the PatchInfo and runs
    // long after this call has returned.
    return {name, size, [name, size] {
                auto p = Entity::create(name);
                const float d = PatchKit::deckY(size.y);
                const float h = size.z * 0.5f;
                PatchKit::road(*p, {{-h, d}, {h, d}}, -size.y * 0.5f);
                MeshBuilder dashes;
                // Here z is the start of a 3 m dash, and the test keeps its far end on the patch.
                // A 20 m straight gets dashes from -9, -3 and 3; one from 9 would end at 12, past
                // the edge at 10.
                for (float z = -h + 1.0f; z + 3.0f <= h; z += 6.0f) {
                    dashes.box({0.0f, d + 0.01f, z + 1.5f}, {0.25f, 0.02f, 3.0f});
                }
                PatchKit::visual(*p, "Dashes", dashes.build(), PatchKit::Paint::White);
                // The length doubles as the seed, so straights of one length look alike and
                // different lengths differ.
                PatchKit::scenery(*p, -size.y * 0.5f, -h, h, static_cast<unsigned>(size.z));
                PatchKit::checkpointSlot(*p, {0.0f, d, 0.0f});
                PatchKit::coinLine(*p, {{-h, d}, {h, d}});
                return p;
            }};
}

PatchInfo RoadPatches::bumps(int count, float height) {
    // One flat before each hump and one more after the last: 1 bump makes 14 m, 3 bumps make 36 m.
    const float length = static_cast<float>(count) * (kHumpLength + kFlatBetween) + kFlatBetween;
    // The box reaches up to the crests. With a height of 0.8 it is 1.8 high, so the deck lies at
    // 0.1 and the crest at 0.9, exactly the top.
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + height, length};
    const std::string name = count == 1 ? "Bump" : "Bumps" + std::to_string(count);
    return {name, size, [name, size, count, height] {
                auto p = Entity::create(name);
                const float d = PatchKit::deckY(size.y);
                const float h = size.z * 0.5f;
                std::vector<Vector2> profile{{-h, d}};
                for (int i = 0; i < count; ++i) {
                    const float z0 = -h + kFlatBetween + static_cast<float>(i) * (kHumpLength + kFlatBetween);
                    constexpr int kSteps = 12;
                    // Both ends of the hump are included, so 12 steps give 13 points and the road
                    // comes back to deck height before the next flat.
                    for (int k = 0; k <= kSteps; ++k) {
                        const float t = static_cast<float>(k) / kSteps;
                        // A raised cosine: flat where it meets the road, so the wheels roll on smoothly.
                        const float y = 0.5f * height * (1.0f - std::cos(t * 2.0f * engine::math::kPi));
                        profile.push_back({z0 + t * kHumpLength, d + y});
                    }
                }
                profile.push_back({h, d});
                PatchKit::road(*p, profile, -size.y * 0.5f, PatchKit::Paint::Asphalt);
                PatchKit::scenery(*p, -size.y * 0.5f, -h, h, 7u + static_cast<unsigned>(count));
                PatchKit::coinLine(*p, profile);
                // A diamond rides over the last crest, where the car is lightest on its wheels.
                const float crest = h - kFlatBetween - kHumpLength * 0.5f;
                PatchKit::diamond(*p, {0.0f, d + height + PatchKit::kPickupLift * 1.5f, crest});
                return p;
            }};
}

// Unlike the straight, the deck is a slab 0.8 m thick that does not reach the base, which leaves
// room for pillars and water beneath it.
PatchInfo RoadPatches::bridge(float length) {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, length};
    const std::string name = "Bridge" + metres(length);
    return {name, size, [name, size] {
                auto p = Entity::create(name);
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float h = size.z * 0.5f;
                PatchKit::road(*p, {{-h, d}, {h, d}}, d - 0.8f, PatchKit::Paint::Asphalt);
                // The railings stand at 4.8 m, just outside the kerbs, which end at 4.6 m.
                const float w = PatchKit::kRoadWidth * 0.5f + 0.8f;
                MeshBuilder steel;
                MeshBuilder rails;
                for (float z = -h + 4.0f; z < h - 2.0f; z += 8.0f) {
                    // Fills the space between base and slab: with a deck at 0.5 and a base at -0.5
                    // the pillar is 0.2 m tall and centred at -0.4.
                    steel.box({0.0f, 0.5f * (base + d - 0.8f), z}, {2.0f, d - 0.8f - base, 2.0f});
                }
                for (const float side : {-1.0f, 1.0f}) {
                    rails.box({side * w, d + 1.0f, 0.0f}, {0.15f, 0.15f, size.z});
                    // Posts stand 2 m apart and start 1 m in, so on a bridge of even length the
                    // spacing carries on across a joint with another bridge.
                    for (float z = -h + 1.0f; z < h; z += 2.0f) {
                        rails.box({side * w, d + 0.5f, z}, {0.1f, 1.0f, 0.1f});
                    }
                }
                PatchKit::visual(*p, "Pillars", steel.build(), PatchKit::Paint::Concrete);
                PatchKit::visual(*p, "Railings", rails.build(), PatchKit::Paint::Red);
                PatchKit::visual(*p, "Water",
                                 MeshBuilder().plane({}, {PatchKit::kGroundWidth, size.z}).build(),
                                 PatchKit::Paint::Water, {0.0f, base + 0.03f, 0.0f});
                PatchKit::checkpointSlot(*p, {0.0f, d, 0.0f});
                PatchKit::coinLine(*p, {{-h, d}, {h, d}});
                // Three quarters of the way along the bridge. The height is that of the deck, as
                // health() adds the lift.
                PatchKit::health(*p, {0.0f, d, h * 0.5f});
                return p;
            }};
}

} // namespace game
