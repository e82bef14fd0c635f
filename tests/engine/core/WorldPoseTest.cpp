/*
 * Checks that the world matrix, its inverse and the world rotation and position of a grandchild
 * stay right when something above it on the parent chain, or the object itself, changes. Each
 * round reads the leaf's values, applies one change, then compares them with values recomputed
 * from local data up to the root. The changes share one scene and build on each other, so their
 * order matters.
 */
#include "support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>

using engine::Entity;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Transform;

namespace {

class WorldPoseTest : public testing_support::EngineFixture {};

// The world matrix derived from scratch, the way a transform would without anything kept.
Matrix4x4 derived(const Transform& t) {
    // The parent goes on the left, so a point passes through its own local transform first and the
    // root's last.
    const Matrix4x4 local = Matrix4x4::trs(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? derived(*t.parent()) * local : local;
}

// Built from local rotations and not taken out of the matrix: under the (2, 1, 2) scale a turned
// child gets a skewed matrix, which holds no plain rotation.
Quaternion derivedRotation(const Transform& t) {
    return t.parent() ? derivedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

struct Change {
    const char* what;
    std::function<void(Entity& root, Entity& mid, Entity& leaf, Entity& other)> apply;
};

TEST_F(WorldPoseTest, KeptWorldValuesFollowEveryChangeOnTheChain) {
    Entity& root = scene().createObject("Root");
    Entity& mid = root.createChild("Mid");
    Entity& leaf = mid.createChild("Leaf");
    Entity& other = scene().createObject("Other");
    root.transform().setLocalPosition({1, 2, 3});
    mid.transform().setLocalRotation(Quaternion::euler(10, 20, 30));
    leaf.transform().setLocalPosition({0, 0, 4});
    other.transform().setLocalPosition({-5, 0, 0});
    other.transform().setLocalScale({2, 1, 2});

    // The turn of the other root reaches the leaf only because the middle was moved under it one
    // entry earlier.
    const Change changes[] = {
        {"the root moves",
         [](Entity& r, Entity&, Entity&, Entity&) {
             r.transform().setLocalPosition({7, 0, 0});
         }},
        {"the middle turns",
         [](Entity&, Entity& m, Entity&, Entity&) {
             m.transform().setLocalEulerAngles({0, 90, 0});
         }},
        {"the root grows",
         [](Entity& r, Entity&, Entity&, Entity&) {
             r.transform().setLocalScale({3, 3, 3});
         }},
        {"the middle moves under another root",
         [](Entity&, Entity& m, Entity&, Entity& o) { m.setParent(&o, false); }},
        {"the new root turns", [](Entity&, Entity&, Entity&,
                                  Entity& o) { o.transform().setRotation(Quaternion::euler(0, 0, 45)); }},
        {"the middle becomes a root",
         [](Entity&, Entity& m, Entity&, Entity&) { m.setParent(nullptr, true); }},
        {"the leaf is set in world space",
         [](Entity&, Entity&, Entity& l, Entity&) {
             l.transform().setPosition({1, 1, 1});
         }},
    };
    for (const Change& change : changes) {
        // Read first, so every value is kept before the change.
        (void)leaf.transform().localToWorldMatrix();
        (void)leaf.transform().worldToLocalMatrix();
        (void)leaf.transform().rotation();
        change.apply(root, mid, leaf, other);
        SCOPED_TRACE(change.what);
        const Transform& t = leaf.transform();
        EXPECT_EQ(t.localToWorldMatrix(), derived(t));
        EXPECT_EQ(t.worldToLocalMatrix(), derived(t).inverse());
        EXPECT_EQ(t.rotation(), derivedRotation(t));
        // The leaf stays a child of the middle through every change, even when the middle becomes
        // a root, so its parent is not null here.
        EXPECT_EQ(t.position(), derived(*t.parent()).multiplyPoint3x4(t.localPosition()));
    }
}

} // namespace
