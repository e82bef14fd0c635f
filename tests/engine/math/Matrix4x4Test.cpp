/*
 * Checks the 4x4 matrix: storage layout, building from position, rotation and scale, products,
 * inverses, projections and views. Vectors are columns, so in a product the rightmost matrix acts
 * first. Cameras look along +z and clip depth runs from -1 at the near plane to 1 at the far
 * plane. Results are compared within a tolerance, and exactly where the values involve no
 * rounding.
 */
#include "engine/math/Matrix4x4.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares the 16 elements one by one with an absolute tolerance. It joins the engine's functions
// of the same name for vectors, so the argument types pick the right one.
bool approximately(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > eps) {
            return false;
        }
    }
    return true;
}

// Uneven scale, a turn about each axis and an offset, so that a wrong order of operations changes
// the result.
Matrix4x4 sample() {
    return Matrix4x4::trs({3.0f, -1.0f, 7.0f}, Quaternion::euler(20.0f, 130.0f, -40.0f), {2.0f, 0.5f, 1.5f});
}

} // namespace

TEST(Matrix4x4, LayoutIsColumnMajorWithTranslationLast) {
    const Matrix4x4 t = Matrix4x4::translate({1.0f, 2.0f, 3.0f});
    // Elements 12 to 14 are the top of the last column: row r, column c is stored at c * 4 + r, so
    // (0, 3) is element 12.
    EXPECT_EQ(t.data()[12], 1.0f);
    EXPECT_EQ(t.data()[13], 2.0f);
    EXPECT_EQ(t.data()[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.transpose()(3, 0), 1.0f);
    EXPECT_EQ(t.transpose().transpose(), t);
    // A default matrix is all zeros, not the identity.
    EXPECT_EQ(Matrix4x4{}.data()[0], 0.0f);
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    const Vector3 pos{3.0f, -1.0f, 7.0f};
    const Quaternion rot = Quaternion::euler(20.0f, 130.0f, -40.0f);
    const Vector3 s{2.0f, 0.5f, 1.5f};
    const Matrix4x4 m = Matrix4x4::trs(pos, rot, s);
    EXPECT_TRUE(approximately(m, Matrix4x4::translate(pos) * Matrix4x4::rotate(rot) * Matrix4x4::scale(s)));
    // The zero vector singles out the translation; the others bring in scale and rotation too.
    for (const Vector3 v : {Vector3::zero(), Vector3{1, 2, 3}, Vector3{-4, 0.5f, 9}}) {
        const Vector3 expected = rot * Vector3::scale(s, v) + pos;
        EXPECT_TRUE(approximately(m.multiplyPoint(v), expected, 1e-4f)) << v;
        EXPECT_TRUE(approximately(m.multiplyPoint3x4(v), expected, 1e-4f)) << v;
        // Directions ignore the translation, so pos is left out of the expected value.
        EXPECT_TRUE(approximately(m.multiplyVector(v), rot * Vector3::scale(s, v), 1e-4f)) << v;
        const Vector4 h = m * Vector4::fromVector3(v, 1.0f);
        EXPECT_TRUE(approximately(h.xyz(), expected, 1e-4f)) << v;
        EXPECT_EQ(h.w, 1.0f);
    }
}

TEST(Matrix4x4, RotateMatchesQuaternionRotation) {
    const Quaternion q = Quaternion::euler(-35.0f, 80.0f, 12.0f);
    const Vector3 v{0.3f, -2.0f, 1.0f};
    EXPECT_TRUE(approximately(Matrix4x4::rotate(q).multiplyVector(v), q * v));
}

TEST(Matrix4x4, ProductComposesRightToLeft) {
    const Matrix4x4 a = sample();
    // A perspective matrix has a bottom row that changes w, which is why w is compared below as
    // well.
    const Matrix4x4 b = Matrix4x4::perspective(60.0f, 1.5f, 0.1f, 100.0f);
    const Vector4 v{1.0f, 2.0f, 3.0f, 1.0f};
    const Vector4 once = (a * b) * v;
    const Vector4 twice = a * (b * v);
    EXPECT_TRUE(approximately(once.xyz(), twice.xyz(), 1e-4f));
    EXPECT_NEAR(once.w, twice.w, 1e-4f);
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    Matrix4x4 general;
    // Filled in storage order, so each group of four is a column. The bottom row becomes 3, 0, 1,
    // 5, and an inverse that assumes 0, 0, 0, 1 there would fail.
    const float values[16] = {2, 1, 0, 3, -1, 4, 2, 0, 0.5f, 0, 3, 1, 1, -2, 1, 5};
    for (int i = 0; i < 16; ++i) {
        general.m[i] = values[i];
    }
    // The scale of 0.01 gives a determinant of one millionth, which must not be mistaken for a
    // singular matrix.
    const Matrix4x4 cases[] = {
        Matrix4x4::identity(),
        sample(),
        Matrix4x4::trs({0.0f, 0.0f, 0.0f}, Quaternion::identity(), {0.01f, 0.01f, 0.01f}),
        Matrix4x4::perspective(70.0f, 16.0f / 9.0f, 0.3f, 1000.0f),
        Matrix4x4::orthographic(-8.0f, 8.0f, -4.5f, 4.5f, 0.1f, 50.0f),
        Matrix4x4::lookAt({5.0f, 3.0f, -10.0f}, {0.0f, 1.0f, 0.0f}),
        general,
    };
    for (const Matrix4x4& m : cases) {
        EXPECT_TRUE(approximately(m.inverse() * m, Matrix4x4::identity(), 1e-4f)) << m << m.inverse() * m;
        EXPECT_TRUE(approximately(m * m.inverse(), Matrix4x4::identity(), 1e-4f)) << m;
    }
}

TEST(Matrix4x4, InverseOfSingularMatrixIsZero) {
    // Scaling y by 0 flattens space and cannot be undone; the zero matrix is the sign of that.
    EXPECT_EQ(Matrix4x4::scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4{});
    EXPECT_EQ(Matrix4x4{}.inverse(), Matrix4x4{});
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToMinusOneAndOne) {
    const float near = 0.5f;
    const float far = 200.0f;
    const float aspect = 2.0f;
    // At 90 degrees the half-height equals the distance. For the corner at distance 10 below, x =
    // 20 / (2 * 10) = 1 and y = -10 / 10 = -1.
    const Matrix4x4 p = Matrix4x4::perspective(90.0f, aspect, near, far);
    EXPECT_NEAR(p.multiplyPoint({0.0f, 0.0f, near}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.multiplyPoint({0.0f, 0.0f, far}).z, 1.0f, 1e-4f);
    // With a 90 degree field of view the frustum edges sit at |y| == z and |x| == aspect * z.
    const Vector3 corner = p.multiplyPoint({aspect * 10.0f, -10.0f, 10.0f});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, -1.0f, 1e-5f);
    // Depth increases with distance, and points behind the camera get a negative w.
    EXPECT_LT(p.multiplyPoint({0.0f, 0.0f, 5.0f}).z, p.multiplyPoint({0.0f, 0.0f, 50.0f}).z);
    // Uses the plain product because multiplyPoint divides by w and would hide its sign.
    EXPECT_LT((p * Vector4{0.0f, 0.0f, -1.0f, 1.0f}).w, 0.0f);
}

TEST(Matrix4x4, OrthographicMapsBoxOntoClipCube) {
    const Matrix4x4 o = Matrix4x4::orthographic(-4.0f, 6.0f, -1.0f, 3.0f, 1.0f, 11.0f);
    EXPECT_TRUE(approximately(o.multiplyPoint({-4.0f, -1.0f, 1.0f}), Vector3{-1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(approximately(o.multiplyPoint({6.0f, 3.0f, 11.0f}), Vector3{1.0f, 1.0f, 1.0f}));
    // The middle of the box: (-4 + 6) / 2 = 1, (-1 + 3) / 2 = 1 and (1 + 11) / 2 = 6.
    EXPECT_TRUE(approximately(o.multiplyPoint({1.0f, 1.0f, 6.0f}), Vector3{0.0f, 0.0f, 0.0f}));
}

TEST(Matrix4x4, LookAtPutsTargetStraightAheadOnPlusZ) {
    const Vector3 eye{5.0f, 3.0f, -10.0f};
    const Vector3 target{1.0f, 1.0f, 2.0f};
    const Matrix4x4 view = Matrix4x4::lookAt(eye, target);
    // A view matrix turns and moves without scaling, so the target keeps its distance from the eye
    // and ends up on the z axis.
    const float distance = Vector3::distance(eye, target);
    EXPECT_TRUE(approximately(view.multiplyPoint(target), Vector3{0.0f, 0.0f, distance}, 1e-4f))
        << view.multiplyPoint(target);
    EXPECT_TRUE(approximately(view.multiplyPoint(eye), Vector3::zero(), 1e-4f));
    // World up stays up on screen.
    EXPECT_GT(view.multiplyPoint(target + Vector3::up()).y, 0.0f);
    // Looking forward from the origin is already the camera's own frame, so nothing changes.
    const Matrix4x4 straight = Matrix4x4::lookAt(Vector3::zero(), Vector3::forward());
    EXPECT_TRUE(approximately(straight, Matrix4x4::identity()));
    // Rendering the target through the projection lands it in the centre of the screen.
    const Vector3 ndc =
        Matrix4x4::perspective(60.0f, 1.0f, 0.1f, 100.0f).multiplyPoint(view.multiplyPoint(target));
    EXPECT_NEAR(ndc.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-5f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

TEST(Matrix4x4, LookAtStraightDownStaysFinite) {
    // The view direction is parallel to world up, so their cross product is zero and gives no
    // sideways axis; another has to be chosen.
    const Matrix4x4 view = Matrix4x4::lookAt({0.0f, 10.0f, 0.0f}, Vector3::zero());
    EXPECT_TRUE(approximately(view.multiplyPoint(Vector3::zero()), Vector3{0.0f, 0.0f, 10.0f}, 1e-4f));
    // With eye and target at one point there is no direction to turn to, so just the move by -eye
    // remains.
    EXPECT_EQ(Matrix4x4::lookAt(Vector3::one(), Vector3::one()), Matrix4x4::translate(-Vector3::one()));
}
