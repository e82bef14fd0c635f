/*
 * Checks the ready-made tweens for transforms: punches, shakes, moves, rotations and scales. The
 * tests create objects in the fixture's scene, start tweens on their transforms and step the
 * manager by exact times, then read the transform back. Linear easing is set where a value is
 * checked part way, so that progress equals elapsed time; checks at the end do not depend on the
 * ease. Exact comparison is used where a tween must land on a precise value, and an approximate
 * one where rotations or parent transforms bring rounding.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/MathPrinters.h"
#include "engine/tween/TweenFixture.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::Ease;
using engine::Quaternion;
using engine::Transform;
using engine::TweenHandle;
using engine::Vector3;
namespace tweens = engine::tweens;

namespace {

class TransformTweensTest : public testing_support::TweenFixture {
protected:
    // The pose differs from the default in position, rotation and scale, so a tween that ends at
    // zero or identity instead of at its start is noticed. Each call makes a new object, so tweens
    // from an earlier case cannot disturb the next.
    Transform& placed() {
        Transform& t = scene().createObject("Thing").transform();
        t.setLocalPosition({1.0f, 2.0f, 3.0f});
        t.setLocalRotation(Quaternion::euler(10.0f, 20.0f, 30.0f));
        t.setLocalScale({1.0f, 2.0f, 0.5f});
        return t;
    }
};

TEST_F(TransformTweensTest, PunchesAndShakesSwingAwayAndEndExactlyAtTheStart) {
    using Make = std::function<TweenHandle(Transform&)>;
    struct Case {
        const char* name;
        Make make;
    };
    const Case cases[] = {
        {"punchPosition",
         [](Transform& t) {
             return tweens::punchPosition(t, {0.0f, 1.0f, 0.0f}, 0.8f);
         }},
        {"punchRotation",
         [](Transform& t) {
             return tweens::punchRotation(t, {0.0f, 0.0f, 30.0f}, 0.8f, 6, 0.5f);
         }},
        {"punchScale",
         [](Transform& t) {
             return tweens::punchScale(t, {0.5f, 0.5f, 0.5f}, 0.8f, 4, 0.0f);
         }},
        {"shakePosition",
         [](Transform& t) {
             return tweens::shakePosition(t, 0.8f, {1.0f, 1.0f, 0.0f});
         }},
        {"shakeRotation",
         [](Transform& t) {
             return tweens::shakeRotation(t, 0.8f, {0.0f, 0.0f, 20.0f}, 20);
         }},
        {"shakeScale",
         [](Transform& t) {
             return tweens::shakeScale(t, 0.8f, {0.2f, 0.2f, 0.2f}, 10, 45.0f, false);
         }},
    };
    for (const Case& c : cases) {
        Transform& t = placed();
        const Vector3 position = t.localPosition();
        const Quaternion rotation = t.localRotation();
        const Vector3 scale = t.localScale();
        TweenHandle h = c.make(t);
        float moved = 0.0f;
        // Twenty steps of 0.0375 s reach 0.75 s, just short of the 0.8 s duration, so the samples
        // are all taken while the tween runs.
        for (int i = 0; i < 20; ++i) {
            advance(0.0375f);
            // Takes the largest offset seen in position, scale or angle. One number serves the
            // whole table because each case moves just one of the three; the units differ, so the
            // limit below only tells movement from none.
            moved = std::max({moved, (t.localPosition() - position).magnitude(),
                              (t.localScale() - scale).magnitude(),
                              Quaternion::angle(t.localRotation(), rotation)});
        }
        // Without this check a tween that does nothing would pass, since it also ends at its
        // start.
        EXPECT_GT(moved, 0.05f) << c.name;
        advance(0.1f);
        EXPECT_FALSE(h.isActive()) << c.name;
        // These are exact comparisons: the last step has to write back the stored start, as
        // summing swings that nearly cancel would leave a small error.
        EXPECT_EQ(t.localPosition(), position) << c.name;
        EXPECT_EQ(t.localRotation(), rotation) << c.name;
        EXPECT_EQ(t.localScale(), scale) << c.name;
    }
}

TEST_F(TransformTweensTest, PunchFirstGoesTheWayOfThePunch) {
    Transform& t = placed();
    tweens::punchPosition(t, {0.0f, 2.0f, 0.0f}, 1.0f, 5);
    advance(0.05f); // half way up the first of ten half swings
    // The height starts at 2 and the punch is 2 high, so 3.5 asks for at least three quarters of
    // the full swing in the punch's own direction.
    EXPECT_GT(t.localPosition().y, 3.5f);
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-6f);
}

TEST_F(TransformTweensTest, ShakeRepeatsForTheSameSeed) {
    std::vector<Vector3> runs[2];
    for (auto& run : runs) {
        // The seed is set before the shake is created, so both runs draw the same numbers from the
        // shared generator. The start pose is the same too, which lets whole positions be
        // compared.
        engine::Random::global().seed(42);
        Transform& t = placed();
        tweens::shakePosition(t, 0.5f, {1.0f, 1.0f, 1.0f});
        for (int i = 0; i < 10; ++i) {
            advance(0.05f);
            run.push_back(t.localPosition());
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Transform& t = scene().createObject("Car").transform();
    tweens::moveX(t, 4.0f, 1.0f).ease(Ease::Linear);
    tweens::localMoveY(t, 2.0f, 1.0f).ease(Ease::Linear);
    advance(0.5f);
    // Writes z from outside while both tweens run. It survives the next step only if each tween
    // writes its own axis and reads the others afresh; one that stored the whole vector would put
    // z back to 0.
    t.setPosition({t.position().x, t.position().y, 7.0f});
    advance(0.5f);
    EXPECT_EQ(t.position(), (Vector3{4.0f, 2.0f, 7.0f}));
}

TEST_F(TransformTweensTest, WorldAndLocalMovesUnderAParent) {
    engine::Entity& parent = scene().createObject("Parent");
    parent.transform().setPosition({10.0f, 0.0f, 0.0f});
    Transform& child = parent.createChild("Child").transform();
    // The target is in world space: with the parent at x 10, world x 12 is local x 2.
    tweens::move(child, {12.0f, 0.0f, 0.0f}, 1.0f);
    advance(1.0f);
    EXPECT_TRUE(engine::approximately(child.localPosition(), {2.0f, 0.0f, 0.0f}));
    // Two offset tweens share one transform for the same second, one local and one in world space.
    // Both offsets must be there at the end, so neither may overwrite the other's axis.
    tweens::localMoveBy(child, {0.0f, 0.0f, 1.0f}, 1.0f);
    tweens::moveBy(child, {0.0f, 3.0f, 0.0f}, 1.0f);
    advance(1.0f);
    EXPECT_TRUE(engine::approximately(child.position(), {12.0f, 3.0f, 1.0f}));
}

TEST_F(TransformTweensTest, EulerRotationTakesTheShortWayUnlessUnwrapped) {
    Transform& shortest = scene().createObject("A").transform();
    Transform& unwrapped = scene().createObject("B").transform();
    // Turning to 270 is the same as turning to -90, so half way the short path stands at -45, read
    // back as 315. The unwrapped path blends the angle itself and stands at 135.
    tweens::rotate(shortest, {0.0f, 270.0f, 0.0f}, 1.0f).ease(Ease::Linear);
    tweens::rotate(unwrapped, {0.0f, 270.0f, 0.0f}, 1.0f, tweens::RotationPath::Unwrapped).ease(Ease::Linear);
    advance(0.5f);
    EXPECT_NEAR(shortest.eulerAngles().y, 315.0f, 1e-3f) << "90 degrees the other way round";
    EXPECT_NEAR(unwrapped.eulerAngles().y, 135.0f, 1e-3f);
    advance(0.5f);
    EXPECT_TRUE(engine::approximately(shortest.rotation(), Quaternion::euler(0.0f, 270.0f, 0.0f)));
    EXPECT_TRUE(engine::approximately(unwrapped.rotation(), Quaternion::euler(0.0f, 270.0f, 0.0f)));
}

TEST_F(TransformTweensTest, LocalRotateByTurnsPastWholeTurnsInOwnAxes) {
    Transform& wheel = placed();
    const Quaternion start = wheel.localRotation();
    // Two whole turns equal no rotation as a quaternion, so blending between the end poses would
    // not move at all; the angle has to be followed instead. At 0.125 s it is 720 * 0.125 = 90
    // degrees, at 0.625 s 450, which looks the same. Multiplying on the right of the start applies
    // the turn in the object's own axes.
    tweens::localRotateBy(wheel, {720.0f, 0.0f, 0.0f}, 1.0f).ease(Ease::Linear);
    advance(0.125f);
    EXPECT_TRUE(
        engine::approximately(wheel.localRotation(), start * Quaternion::euler(90.0f, 0.0f, 0.0f), 1e-5f));
    advance(0.5f);
    EXPECT_TRUE(
        engine::approximately(wheel.localRotation(), start * Quaternion::euler(90.0f, 0.0f, 0.0f), 1e-5f))
        << "one and a quarter turns on";
    advance(0.375f);
    EXPECT_TRUE(engine::approximately(wheel.localRotation(), start, 1e-5f));
}

TEST_F(TransformTweensTest, QuaternionRotationsSlerp) {
    Transform& t = scene().createObject("A").transform();
    tweens::localRotateTo(t, Quaternion::euler(90.0f, 0.0f, 0.0f), 1.0f).ease(Ease::Linear);
    advance(0.5f);
    EXPECT_TRUE(engine::approximately(t.localRotation(), Quaternion::euler(45.0f, 0.0f, 0.0f), 1e-5f));
}

TEST_F(TransformTweensTest, ScalesUniformAndPerAxis) {
    Transform& t = scene().createObject("A").transform();
    tweens::scale(t, 3.0f, 1.0f);
    advance(1.0f);
    EXPECT_EQ(t.localScale(), (Vector3{3.0f, 3.0f, 3.0f}));
    // Scaling one axis starts from the 3, 3, 3 left by the uniform tween and must keep x and y
    // there.
    tweens::scaleZ(t, 1.0f, 1.0f);
    advance(1.0f);
    EXPECT_EQ(t.localScale(), (Vector3{3.0f, 3.0f, 1.0f}));
}

} // namespace
