/*
 * Checks the camera's conversions between screen, viewport and world, the rays it casts, and how
 * the main camera is chosen. The screen is 1280 by 720 with y growing upwards, and the z of a
 * screen or viewport point is the distance in front of the camera. The tests compare one
 * conversion with its inverse, with the projection matrix, or with numbers worked out by hand.
 * Cameras are made through one helper that places an object and adds the component.
 */
#include "engine/render/Camera.h"
#include "engine/core/Entity.h"
#include "engine/math/MathPrinters.h"
#include "engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

class CameraTest : public testing_support::RenderFixture {
protected:
    Camera& makeCamera(Vector3 position, Quaternion rotation, const char* name = "Camera") {
        engine::Entity& go = scene().createObject(name);
        go.transform().setPositionAndRotation(position, rotation);
        return go.addComponent<Camera>();
    }
};

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
    Camera& cam = makeCamera({3.0f, 2.0f, -5.0f}, Quaternion::euler(12.0f, 30.0f, 4.0f));
    // An off-centre rect, so an offset missed in one direction shows. It covers x from 320 to 960
    // and y from 72 to 648, so the points below include its corner (320, 72) and one just inside
    // the opposite corner.
    cam.rect = {0.25f, 0.1f, 0.5f, 0.8f};
    for (const bool ortho : {false, true}) {
        cam.orthographic = ortho;
        // screen x, screen y, depth
        const Vector3 cases[] = {
            {640.0f, 360.0f, 10.0f}, {320.0f, 72.0f, 0.3f}, {959.0f, 647.0f, 250.0f}, {500.0f, 400.0f, 1.0f}};
        for (const Vector3& s : cases) {
            const Vector3 world = cam.screenToWorldPoint(s);
            // The tolerance grows with depth, from 0.002 up to a depth of 1 to 0.5 at 250, since
            // rounding errors spread with distance.
            EXPECT_TRUE(engine::approximately(cam.worldToScreenPoint(world), s, 2e-3f * std::fmax(1.0f, s.z)))
                << (ortho ? "ortho " : "perspective ") << s << " -> " << world;
        }
    }
}

TEST_F(CameraTest, DirectMathAgreesWithTheProjectionMatrix) {
    Camera& cam = makeCamera({1.0f, 4.0f, 2.0f}, Quaternion::euler(25.0f, -40.0f, 0.0f));
    cam.fieldOfView = 50.0f;
    const Vector3 world{-3.0f, 1.0f, 14.0f};
    const Vector4 clip =
        cam.projectionMatrix() * cam.worldToCameraMatrix() * Vector4::fromVector3(world, 1.0f);
    const Vector3 viewport = cam.worldToViewportPoint(world);
    // Dividing by w gives -1 to 1 across the view; halving and adding 0.5 turns that into the 0 to
    // 1 of viewport space.
    EXPECT_NEAR(viewport.x, 0.5f + 0.5f * clip.x / clip.w, 1e-5f);
    EXPECT_NEAR(viewport.y, 0.5f + 0.5f * clip.y / clip.w, 1e-5f);
    EXPECT_NEAR(viewport.z, clip.w, 1e-4f) << "clip w is the distance in front of the camera";
}

TEST_F(CameraTest, RaysLeaveFromTheNearPlaneThroughThePoint) {
    Camera& cam = makeCamera({0.0f, 1.0f, 0.0f}, Quaternion::euler(0.0f, 90.0f, 0.0f));
    const engine::Ray centre = cam.screenPointToRay({kWidth * 0.5f, kHeight * 0.5f});
    EXPECT_TRUE(engine::approximately(centre.direction, Vector3::right(), 1e-5f)) << centre.direction;
    // The camera stands at x = 0 and looks along +x, so the near plane puts the ray's start 0.3
    // further on.
    EXPECT_TRUE(engine::approximately(centre.origin, Vector3{0.3f, 1.0f, 0.0f}, 1e-5f)) << centre.origin;

    // A corner ray passes through the corner of the view at any depth.
    const engine::Ray corner = cam.screenPointToRay({0.0f, 0.0f});
    const Vector3 far = cam.screenToWorldPoint({0.0f, 0.0f, 40.0f});
    const Vector3 toFar = (far - corner.origin).normalized();
    EXPECT_TRUE(engine::approximately(toFar, corner.direction, 1e-4f)) << toFar << " vs " << corner.direction;
    EXPECT_NEAR(corner.direction.magnitude(), 1.0f, 1e-5f);

    cam.orthographic = true;
    const engine::Ray parallel = cam.screenPointToRay({0.0f, 0.0f});
    EXPECT_TRUE(engine::approximately(parallel.direction, Vector3::right(), 1e-5f))
        << "orthographic rays are parallel";
    // Looking along +x, the camera has its right towards -z, so the left edge of the screen lies
    // at positive z.
    EXPECT_NEAR(parallel.origin.z, cam.orthographicSize * 16.0f / 9.0f, 1e-3f)
        << "left edge is size times aspect away";
}

TEST_F(CameraTest, PointAtDepthTenLiesTenUnitsAlongTheViewAxis) {
    // The slingshot reads the world z of the finger at depth 10 from a camera looking down the track.
    Camera& cam = makeCamera({0.0f, 5.0f, -20.0f}, Quaternion::identity());
    const Vector3 p = cam.screenToWorldPoint({900.0f, 200.0f, 10.0f});
    // Depth is measured along the view axis and not along the slanted ray, so a point off centre
    // still gives -20 + 10 = -10.
    EXPECT_NEAR(p.z, -10.0f, 1e-4f);
    EXPECT_GT(p.x, 0.0f) << "right of centre";
    EXPECT_LT(p.y, 5.0f) << "below centre";
}

TEST_F(CameraTest, ViewportRectSetsPixelsAndAspect) {
    Camera& cam = makeCamera({}, Quaternion::identity());
    cam.rect = {0.5f, 0.0f, 0.5f, 0.5f};
    // Half of 1280 by 720 is 640 by 360, starting at x = 640. Halving both sides keeps the aspect
    // at 16 to 9.
    EXPECT_EQ(cam.pixelRect(), (engine::Rect{640.0f, 0.0f, 640.0f, 360.0f}));
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
    const Vector3 middle = cam.viewportToScreenPoint({0.5f, 0.5f, 3.0f});
    EXPECT_EQ(middle, (Vector3{960.0f, 180.0f, 3.0f}));
    EXPECT_EQ(cam.screenToViewportPoint(middle), (Vector3{0.5f, 0.5f, 3.0f}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreInDepthOrder) {
    Camera& side = makeCamera({}, Quaternion::identity(), "Side");
    side.depth = 5.0f;
    Camera& first = makeCamera({}, Quaternion::identity(), "First");
    first.entity().setTag("MainCamera");
    first.depth = 1.0f;
    Camera& second = makeCamera({}, Quaternion::identity(), "Second");
    second.entity().setTag("MainCamera");
    second.depth = -2.0f;

    // The first tagged camera wins although the second has the lower depth; depth orders the list
    // below (-2, 1, 5) but does not choose the main camera.
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&second, &first, &side}));

    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.entity().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera stays in the list, yet it is no fallback for the main one.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&side}));
}

} // namespace
