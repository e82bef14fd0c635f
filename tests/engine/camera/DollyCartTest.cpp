/*
 * Tests paths measured by distance, carts that run along them, and a rig that follows a cart and
 * carries a virtual camera. Control passes down a chain: the cart advances its position on the
 * path, the follower copies the cart's place, the camera moves as the rig's child, and the brain
 * shows that camera.
 */
#include "engine/camera/DollyCart.h"
#include "engine/camera/CameraFixture.h"
#include "engine/camera/CameraPath.h"
#include "engine/camera/PathFollower.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using engine::CameraPath;
using engine::DollyCart;
using engine::Entity;
using engine::Vector3;

namespace {

class DollyCartTest : public testing_support::CameraFixture {
protected:
    // Waypoints are relative to the path's object, so `at` shifts the whole path in the world.
    CameraPath& path(std::vector<Vector3> points, bool looped = false, Vector3 at = {}) {
        Entity& go = scene().createObject("Path");
        go.transform().setPosition(at);
        auto& p = go.addComponent<CameraPath>();
        p.setWaypoints(std::move(points));
        p.setLooped(looped);
        return p;
    }
    DollyCart& cart(CameraPath& p, float speed) {
        auto& c = scene().createObject("Cart").addComponent<DollyCart>();
        c.setPath(&p);
        c.setSpeed(speed);
        return c;
    }
};

TEST_F(DollyCartTest, StraightPathIsMeasuredInDistanceAndPlacedInWorldSpace) {
    CameraPath& p = path({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false, {0, 0, 5});
    EXPECT_NEAR(p.length(), 20.0f, 1e-3f);
    struct Case {
        float distance;
        Vector3 expected;
    };
    // An open path clamps: -4 gives the start and 99 the end at 20. The z of 5 comes from the path
    // object's position.
    for (const Case c : {Case{-4.0f, {0, 0, 5}}, Case{5.0f, {5, 0, 5}}, Case{10.0f, {10, 0, 5}},
                         Case{17.5f, {17.5f, 0, 5}}, Case{99.0f, {20, 0, 5}}}) {
        EXPECT_TRUE(approximately(p.positionAt(c.distance), c.expected, 0.02f))
            << c.distance << " -> " << p.positionAt(c.distance);
    }
    // Path rotation turns forward along the direction of travel, here +x.
    EXPECT_TRUE(approximately(p.rotationAt(12.0f) * Vector3::forward(), Vector3::right(), 1e-3f));
}

TEST_F(DollyCartTest, LoopedPathPassesItsWaypointsAndWrapsRound) {
    CameraPath& p = path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    // The straight sides add up to 40.
    EXPECT_GT(p.length(), 40.0f) << "a smooth loop round a square bulges past its sides";
    EXPECT_TRUE(approximately(p.positionAt(0.0f), Vector3{0, 0, 0}, 1e-4f));
    EXPECT_TRUE(approximately(p.positionAt(p.length()), Vector3{0, 0, 0}, 1e-3f));
    EXPECT_TRUE(approximately(p.positionAt(p.length() + 3.0f), p.positionAt(3.0f), 1e-3f));
    // Half the length must land on the corner opposite the start, the third waypoint.
    EXPECT_TRUE(approximately(p.positionAt(p.length() / 2.0f), Vector3{10, 0, 10}, 1e-2f))
        << "symmetric loop";
}

TEST_F(DollyCartTest, CartRunsAtItsSpeedStopsAtTheEndOrGoesRound) {
    CameraPath& open = path({{0, 0, 0}, {20, 0, 0}});
    CameraPath& loop = path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    DollyCart& a = cart(open, 10.0f);
    DollyCart& b = cart(loop, 0.25f);
    // Position and speed now count in whole paths: 0.25 means a quarter of the loop per second,
    // whatever its length.
    b.setUnits(DollyCart::Units::Normalized);

    simulate(1.0);
    EXPECT_NEAR(a.position(), 10.0f, 1e-3f);
    EXPECT_TRUE(approximately(a.transform().position(), Vector3{10, 0, 0}, 0.02f));
    EXPECT_NEAR(b.position(), 0.25f, 1e-4f);
    // After 5 s in all, the open cart would have run 50 units but is held at the end, 20. The
    // looped one has done 1.25 rounds and wraps to 0.25.
    simulate(4.0);
    EXPECT_FLOAT_EQ(a.position(), 20.0f);
    EXPECT_NEAR(b.position(), 0.25f, 1e-3f) << "1.25 of the loop";

    // Read back without a step, so setting the position must move the transform itself.
    a.setPosition(0.0f);
    EXPECT_TRUE(approximately(a.transform().position(), Vector3{0, 0, 0})) << "placed at once";
}

TEST_F(DollyCartTest, FollowerTracksTheCartOnlyWhileItMayMove) {
    CameraPath& p = path({{0, 0, 0}, {20, 0, 0}});
    DollyCart& c = cart(p, 10.0f);
    auto& follower = scene().createObject("Rig").addComponent<engine::PathFollower>();
    follower.setCart(&c);
    // Parented to the rig with no offset, so it moves just as the follower does.
    auto& cam = camera("Dolly", {}, 10, 60.0f, &follower.entity());
    // The default one-second blend does not matter here, because the first live camera is cut to.
    auto& b = brain();

    simulate(0.5);
    EXPECT_TRUE(approximately(follower.transform().position(), Vector3{5, 0, 0}, 0.02f));
    EXPECT_TRUE(approximately(b.transform().position(), cam.transform().position()))
        << "seen through the rig";
    // Holds the rig, not the cart: the cart runs on from 5 to 10 while the rig stays near 5.
    follower.setCanMove(false);
    simulate(0.5);
    EXPECT_TRUE(approximately(follower.transform().position(), Vector3{5, 0, 0}, 0.2f));
    EXPECT_NEAR(c.position(), 10.0f, 1e-3f);
}

} // namespace
