/*
 * Checks the two halves of view culling: moving a box by a matrix, and testing a box against the
 * volume a camera sees. Boxes are given as centre and half size. The moved box must stay aligned
 * to the axes, hold the rotated original and be no larger than that takes.
 */
#include "engine/render/Frustum.h"
#include "engine/math/MathPrinters.h"
#include "engine/render/Bounds.h"

#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::Frustum;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

TEST(Bounds, TransformedBoxHoldsEveryMovedCorner) {
    const Bounds b{{1.0f, 2.0f, 3.0f}, {0.5f, 1.0f, 2.0f}};
    const Matrix4x4 m =
        Matrix4x4::trs({4.0f, -1.0f, 2.0f}, Quaternion::euler(30.0f, 45.0f, 10.0f), {2.0f, 1.0f, 3.0f});
    const Bounds t = b.transformed(m);
    // Starts as a single point at one moved corner and grows to the smallest box round all eight.
    Bounds tight = Bounds::fromMinMax(m.multiplyPoint3x4(b.min()), m.multiplyPoint3x4(b.min()));
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the signs: 5 is binary 101, so +x, -y, +z.
        const Vector3 corner =
            b.center + Vector3{(i & 1) ? b.extents.x : -b.extents.x, (i & 2) ? b.extents.y : -b.extents.y,
                               (i & 4) ? b.extents.z : -b.extents.z};
        const Vector3 moved = m.multiplyPoint3x4(corner);
        EXPECT_TRUE(Bounds({t.center, t.extents + Vector3::one() * 1e-4f}).contains(moved)) << moved;
        tight.encapsulate(moved);
    }
    EXPECT_TRUE(engine::approximately(t.extents, tight.extents, 1e-4f)) << "no larger than the corners need";
}

TEST(Frustum, KeepsWhatTheCameraCanSeeAndDropsTheRest) {
    // A camera at the origin looking along +z, 90 degrees wide and high, 1 to 100 deep.
    const Frustum f(Matrix4x4::perspective(90.0f, 1.0f, 1.0f, 100.0f));
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    const Case cases[] = {
        // what, box, visible
        {"ahead", {{0, 0, 10}, {1, 1, 1}}, true},
        {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
        {"beyond far", {{0, 0, 120}, {1, 1, 1}}, false},
        {"off to the left", {{-30, 0, 10}, {1, 1, 1}}, false},
        {"straddling the right edge", {{10.5f, 0, 10}, {1, 1, 1}}, true},
        {"above", {{0, 40, 10}, {1, 1, 1}}, false},
        {"round the camera", {{0, 0, 0}, {5, 5, 5}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.intersects(c.box), c.visible) << c.what;
    }
}

} // namespace
