/*
 * Checks the entity tree and the ways to search it: reparenting, sibling order, lookups by name,
 * path, tag and type, the singleton accessor and the layer range. Most tests build a small tree,
 * then compare lookups against references kept from its construction. Destruction is deferred, so
 * tests that destroy something run step() before asking again. Type lookups are also checked
 * across adding and removing components, where an outdated remembered answer would show.
 */
#include "engine/core/FindObject.h"
#include "engine/core/Singleton.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using engine::Entity;
using engine::Quaternion;
using engine::Vector3;

namespace {

class HierarchyTest : public testing_support::EngineFixture {};

void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, ReparentingKeepsOrResetsTheWorldPose) {
    Entity& parent = scene().createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    Entity& a = scene().createObject("A");
    a.transform().setPosition({10, 0, 5});

    a.setParent(&parent, true);
    expectNear(a.transform().position(), {10, 0, 5});
    // 5 ahead in the world is 2.5 to the left of a parent turned right and scaled by 2.
    expectNear(a.transform().localPosition(), {-2.5f, 0, 0});
    // Keeping the world pose also keeps the world scale, so the local scale must become 0.5 to
    // cancel the parent's 2.
    expectNear(a.transform().lossyScale(), {1, 1, 1});

    Entity& b = scene().createObject("B");
    b.transform().setLocalPosition({0, 0, 1});
    b.setParent(&parent, false);
    // Without keeping the world pose, the local (0, 0, 1) is reinterpreted under the parent:
    // scaled to (0, 0, 2), turned to (2, 0, 0), then moved by 10 to (12, 0, 0).
    expectNear(b.transform().position(), {12, 0, 0});
    expectNear(b.transform().forward(), {1, 0, 0});

    b.setParent(nullptr, true);
    EXPECT_EQ(b.parent(), nullptr);
    expectNear(b.transform().position(), {12, 0, 0});
}

TEST_F(HierarchyTest, ChildrenKeepTheirOrderAndCanMove) {
    Entity& p = scene().createObject("P");
    for (const char* n : {"a", "b", "c"}) {
        p.createChild(n);
    }
    // The order goes from a, b, c to c, a, b.
    p.child(2)->setAsFirstSibling();
    EXPECT_EQ(p.child(0)->name(), "c");
    EXPECT_EQ(p.child(1)->name(), "a");
    // An index past the last child gives null, so callers can probe without checking the count
    // first.
    EXPECT_EQ(p.child(5), nullptr);
    // Moving c to index 2 shifts the others down and restores a, b, c.
    p.child(0)->setSiblingIndex(2);
    EXPECT_EQ(p.child(2)->name(), "c");
    EXPECT_EQ(p.child(2)->siblingIndex(), 2);
}

TEST_F(HierarchyTest, LookupsByNamePathTagAndType) {
    Entity& car = scene().createObject("Car");
    car.setTag("Player");
    Entity& body = car.createChild("Body");
    Entity& seat = body.createChild("Seat");
    Entity& hidden = car.createChild("Hidden");
    hidden.setActive(false);

    EXPECT_EQ(Entity::find("Seat"), &seat);
    // A path is matched from a root downwards, while a plain name is found at any depth.
    EXPECT_EQ(Entity::find("Car/Body/Seat"), &seat);
    EXPECT_EQ(Entity::find("Hidden"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(car.findChild("Body/Seat"), &seat);
    EXPECT_EQ(car.findChild("Seat"), nullptr) << "only direct children without a path";
    EXPECT_EQ(car.findDescendant("Seat"), &seat);
    EXPECT_EQ(Entity::findWithTag("Player"), &car);
    EXPECT_EQ(Entity::findEntitiesWithTag("Enemy").size(), 0u);
    EXPECT_EQ(&seat.root(), &car);
}

class Marker : public engine::Component {};
class Other : public engine::Component {};

TEST_F(HierarchyTest, ComponentsOnSelfParentsAndChildren) {
    Entity& root = scene().createObject("Root");
    Marker& top = root.addComponent<Marker>();
    Entity& mid = root.createChild("Mid");
    Entity& leaf = mid.createChild("Leaf");
    Marker& low = leaf.addComponent<Marker>();
    Entity& off = mid.createChild("Off");
    off.addComponent<Marker>();
    off.setActive(false);

    // The upward search begins with the entity itself, so the leaf finds its own marker before the
    // root's.
    EXPECT_EQ(leaf.getComponentInParent<Marker>(), &low);
    EXPECT_EQ(mid.getComponentInParent<Marker>(), &top);
    // A plain lookup looks at this entity alone, although there are markers both above and below
    // it.
    EXPECT_EQ(mid.getComponent<Marker>(), nullptr);
    EXPECT_EQ(mid.getComponentInChildren<Marker>(), &low);
    // The marker on the inactive entity is left out unless true is passed, which raises the count
    // from 2 to 3.
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_EQ(engine::findObjectOfType<Marker>(), &top);
    EXPECT_EQ(engine::findObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(engine::findObjectOfType<Other>(), nullptr);
}

// Another face of a component, reached by a cross-cast rather than a base class.
class Face {
public:
    virtual ~Face() = default;
};
class Faced : public engine::Component, public Face {};

TEST_F(HierarchyTest, TypeLookupsFollowComponentsAsTheyComeAndGo) {
    Entity& go = scene().createObject("Go");
    // Each answer is asked for twice, so a remembered answer is checked as well as a fresh one.
    auto both = [&go]<class T>(T* expected) {
        EXPECT_EQ(go.getComponent<T>(), expected);
        EXPECT_EQ(go.getComponent<T>(), expected);
    };
    both.operator()<Marker>(nullptr);
    // Face is not an engine component, so this lookup has to test the components by their dynamic
    // type.
    both.operator()<Face>(nullptr);
    Marker& marker = go.addComponent<Marker>();
    both(&marker);
    Faced& faced = go.addComponent<Faced>();
    both(static_cast<Face*>(&faced));
    // Both components match the base type, and the one added first wins.
    both(static_cast<engine::Component*>(&marker));
    engine::destroy(&marker);
    // Destruction takes effect at the end of the frame, so the lookups can change after this step.
    step();
    both.operator()<Marker>(nullptr);
    // With the marker gone, the base type must now resolve to the other component and not to a
    // remembered pointer.
    both(static_cast<engine::Component*>(&faced));
    Marker& again = go.addComponent<Marker>();
    // The null remembered for Marker must give way as soon as one is added again.
    both(&again);
    engine::destroy(&again);
    step();
    both.operator()<Marker>(nullptr);
}

class Controller : public engine::Singleton<Controller> {};

TEST_F(HierarchyTest, SingletonFindsTheSceneInstanceAndReadsNullAfterIt) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    Entity& a = scene().createObject("A");
    Controller& c = a.addComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), &c);
    // Destroying the owning entity must also clear the instance, or the accessor would return a
    // dangling pointer.
    engine::destroy(&a);
    step();
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(HierarchyTest, LayerMustBeInRange) {
    Entity& a = scene().createObject("A");
    a.setLayer(17);
    EXPECT_EQ(a.layer(), 17);
    // The death test runs the failing call in a child process, so this process and its layer value
    // stay as they were.
    EXPECT_DEATH(a.setLayer(32), "layers are 0..31");
}

} // namespace
