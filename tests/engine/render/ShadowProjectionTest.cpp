/*
 * Checks the light's view that ShadowProjection::fit builds around a camera. Each test makes a
 * camera from a position and rotation, fits a 2048-texel map over 60 units, and pushes world
 * points through the result to see where they land.
 */
#include "engine/render/ShadowProjection.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::RenderView;
using engine::ShadowProjection;
using engine::Vector3;

RenderView cameraView(Vector3 position, Quaternion rotation) {
    // Undoes the camera's placement: the translation applies first, then the inverse rotation.
    // Swapping the factors would turn the world about the wrong point.
    const Matrix4x4 view = Matrix4x4::rotate(Quaternion::inverse(rotation)) * Matrix4x4::translate(-position);
    RenderView v = RenderView::fromMatrices(view, Matrix4x4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f));
    v.viewport = {0.0f, 0.0f, 1280.0f, 720.0f};
    return v;
}

const Vector3 kSun = Vector3{0.4f, -0.8f, 0.3f}.normalized();

TEST(ShadowProjection, CoversTheCameraSliceWithinTheShadowDistance) {
    const RenderView cam = cameraView({5.0f, 3.0f, -2.0f}, Quaternion::euler(15.0f, 70.0f, 0.0f));
    const RenderView sun = ShadowProjection::fit(cam, kSun, 60.0f, 2048);
    for (const float depth : {0.3f, 10.0f, 59.0f}) {
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                // Half the slice's height at this depth, from half the 60 degree field of view. At
                // depth 10 that is about 5.77, and 10.26 for half the width.
                const float h = depth * std::tan(30.0f * engine::math::kDeg2Rad);
                const Vector3 p = cam.position + cam.forward * depth + cam.right * (sx * h * 16.0f / 9.0f) +
                                  cam.up * (sy * h);
                const Vector3 clip = sun.viewProjection.multiplyPoint(p);
                EXPECT_LE(std::fabs(clip.x), 1.0f) << p;
                EXPECT_LE(std::fabs(clip.y), 1.0f) << p;
                EXPECT_LE(std::fabs(clip.z), 1.0f) << p;
            }
        }
    }
    EXPECT_TRUE(engine::approximately(sun.forward, kSun, 1e-4f)) << "the map looks along the light";
}

TEST(ShadowProjection, KeepsItsScaleAsTheCameraTurnsAndSnapsToTexels) {
    const RenderView a =
        ShadowProjection::fit(cameraView({0, 2, 0}, Quaternion::euler(10, 0, 0)), kSun, 60.0f, 2048);
    const RenderView b =
        ShadowProjection::fit(cameraView({0, 2, 0}, Quaternion::euler(10, 123, 0)), kSun, 60.0f, 2048);
    // A box fitted tightly to the slice would change size as the camera turns, and shadow edges
    // would shimmer.
    EXPECT_FLOAT_EQ(a.projection(0, 0), b.projection(0, 0))
        << "same texel size whichever way the camera faces";

    // Moving the camera a fraction of a texel leaves the map where it was.
    const RenderView c =
        ShadowProjection::fit(cameraView({0.001f, 2, 0}, Quaternion::euler(10, 0, 0)), kSun, 60.0f, 2048);
    const Vector3 probe{3.0f, 0.0f, 20.0f};
    const Vector3 pa = a.viewProjection.multiplyPoint(probe);
    const Vector3 pc = c.viewProjection.multiplyPoint(probe);
    // One texel is 2/2048, about 0.00098, in these units, so the tolerance is near a hundredth of
    // a texel and a jump of one would fail.
    EXPECT_NEAR(pa.x, pc.x, 1e-5f);
    EXPECT_NEAR(pa.y, pc.y, 1e-5f);
}

} // namespace
