/*
 * Checks when components receive their moments, from Awake to OnDestroy, as objects are adopted,
 * spawned, switched and destroyed. Recorders write each moment to a shared journal and the tests
 * compare its exact contents, so both order and absence count. Waking and enabling happen inside
 * the call that causes them, while Start waits for a frame and destruction for the end of one.
 * Tests therefore read the journal before and after a step to tell the two apart.
 */
#include "engine/core/Prefab.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

using engine::GameObject;
using testing::ElementsAre;
using testing_support::journal;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is shared and not part of the fixture, so entries left by an earlier test
        // would break the exact comparisons.
        journal().clear();
    }
};

/// Notes the parent's name at Awake, to show spawning sets the parent before activation.
class ParentProbe : public engine::Component {
public:
    void Awake() override {
        journal().push_back("probe:parent=" + (gameObject().parent() ? gameObject().parent()->name() : "-"));
    }
};

TEST_F(LifecycleTest, SceneObjectsAwakeInTreeOrderThenStartBeforeFirstUpdate) {
    // A tree built by create is detached: its components stay asleep until the scene adopts it.
    auto root = GameObject::create("A");
    root->addComponent<Recorder>("A", true);
    root->createChild("B").addComponent<Recorder>("B", true);
    scene().adopt(std::move(root));
    // Each object gets both moments before its child gets any, so A is already enabled when B
    // wakes.
    EXPECT_THAT(journal(), ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"));

    journal().clear();
    step(); // 1/60 s: no fixed step is due yet
    EXPECT_THAT(journal(),
                ElementsAre("A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"));
    journal().clear();
    step(); // accumulated 2/60 s: one fixed step
    EXPECT_THAT(journal(), ElementsAre("A:FixedUpdate", "B:FixedUpdate", "A:Update", "B:Update",
                                       "A:LateUpdate", "B:LateUpdate"));
}

TEST_F(LifecycleTest, SpawnUnderParentActivatesInsideTheCallWithParentSet) {
    GameObject& holder = scene().createObject("Holder");
    // A prefab is a function that builds a fresh detached tree. The probe is added first, so its
    // entry comes before the Recorder's.
    engine::Prefab prefab = [] {
        auto o = GameObject::create("Spawned");
        o->addComponent<ParentProbe>();
        o->addComponent<Recorder>("S");
        return o;
    };
    GameObject* spawned = engine::instantiate(prefab, &holder);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->parent(), &holder);
    EXPECT_THAT(journal(), ElementsAre("probe:parent=Holder", "S:Awake", "S:OnEnable"));
}

TEST_F(LifecycleTest, DeactivateAndReactivateSendOnlyEnableMoments) {
    GameObject& a = scene().createObject("A");
    // Without the second argument the Recorder leaves out per-frame moments, so the list below
    // holds just the enable changes. Start is missing from it because it ran in the step above and
    // does not repeat.
    a.addComponent<Recorder>("A");
    a.createChild("B").addComponent<Recorder>("B");
    step();
    journal().clear();

    a.setActive(false);
    EXPECT_FALSE(a.child(0)->activeInHierarchy());
    // The child keeps its own active flag while its parent is off, which lets it come back with
    // the parent.
    EXPECT_TRUE(a.child(0)->activeSelf());
    a.setActive(true);
    step();
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable", "B:OnDisable", "A:OnEnable", "B:OnEnable"));
}

TEST_F(LifecycleTest, InactiveChildStaysAsleepUntilItIsActivated) {
    auto root = GameObject::create("A");
    GameObject& b = root->createChild("B");
    b.addComponent<Recorder>("B");
    // Switched off before the adoption, so even Awake is held back until setActive(true).
    b.setActive(false);
    scene().adopt(std::move(root));
    step();
    EXPECT_TRUE(journal().empty());
    b.setActive(true);
    step();
    EXPECT_THAT(journal(), ElementsAre("B:Awake", "B:OnEnable", "B:Start"));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabled) {
    GameObject& a = scene().createObject("A");
    auto& rec = a.addComponent<Recorder>("A");
    // Adding to an active object has already logged Awake and OnEnable; they are dropped here to
    // leave the effect of disabling.
    journal().clear();
    rec.setEnabled(false);
    step();
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable"));
    journal().clear();
    // Start was still owed, as no frame had run while the component was enabled; it now follows
    // OnEnable.
    rec.setEnabled(true);
    step();
    EXPECT_THAT(journal(), ElementsAre("A:OnEnable", "A:Start"));
}

TEST_F(LifecycleTest, DestroyWithChildrenAtEndOfFrame) {
    GameObject& a = scene().createObject("A");
    a.addComponent<Recorder>("A");
    a.createChild("B").addComponent<Recorder>("B");
    step();
    journal().clear();
    // The Refs turn false once their objects are gone, so they can be tested after the step, when
    // the plain references no longer may be used.
    engine::Ref<GameObject> ra(&a);
    engine::Ref<GameObject> rb(a.child(0));

    engine::destroy(&a);
    EXPECT_TRUE(journal().empty()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(ra);
    step();
    // The whole tree is disabled before any part of it gets OnDestroy, parents first in both
    // passes.
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"));
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(LifecycleTest, DestroyedBeforeFirstFrameNeverStarts) {
    GameObject& a = scene().createObject("A");
    a.addComponent<Recorder>("A", true);
    engine::destroy(&a);
    step(3);
    // Awake and OnEnable are still paired with OnDestroy and OnDisable, though Start and the frame
    // moments are skipped.
    EXPECT_THAT(journal(), ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    GameObject& a = scene().createObject("A");
    engine::Ref<GameObject> ra(&a);
    engine::destroy(&a, 0.5f);
    // At 0.4 s the delay of 0.5 s is still running; the next call takes the time to 0.6 s.
    simulate(0.4);
    EXPECT_TRUE(ra);
    simulate(0.2);
    EXPECT_FALSE(ra);
}

TEST_F(LifecycleTest, ComponentDestroyRemovesOnlyThatComponent) {
    GameObject& a = scene().createObject("A");
    auto& rec = a.addComponent<Recorder>("A");
    engine::Ref<Recorder> r(&rec);
    step();
    journal().clear();
    // Passing the component instead of its object leaves the object active and in the scene.
    engine::destroy(&rec);
    step();
    EXPECT_FALSE(r);
    EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable", "A:OnDestroy"));
}

TEST_F(LifecycleTest, ComponentAddedToActiveObjectWakesAtOnce) {
    GameObject& a = scene().createObject("A");
    a.addComponent<Recorder>("late");
    EXPECT_THAT(journal(), ElementsAre("late:Awake", "late:OnEnable"));
}

/// Destroys a neighbour from inside a moment, which must be safe.
class Destroyer : public engine::Component {
public:
    engine::Ref<GameObject> victim;
    void Update() override { engine::destroy(victim.get()); }
};

/// Destroys a neighbouring component from inside Update.
class ComponentKiller : public engine::Component {
public:
    engine::Ref<engine::Component> victim;
    void Update() override { engine::destroy(victim.get()); }
};

TEST_F(LifecycleTest, ComponentDestroyedInUpdateGetsNoMoreMomentsThisFrame) {
    GameObject& a = scene().createObject("A");
    // Added before the Recorder, so its Update runs first and the Recorder's own Update and
    // LateUpdate are still ahead when it is destroyed.
    auto& killer = a.addComponent<ComponentKiller>();
    auto& rec = a.addComponent<Recorder>("R", true);
    killer.victim = &rec;
    EXPECT_FALSE(rec.destroyPending());
    journal().clear();
    step();
    // Start is in the list because it runs before the first Update of the frame.
    EXPECT_THAT(journal(), ElementsAre("R:Start", "R:OnDisable", "R:OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAnotherObjectInsideUpdateIsSafe) {
    GameObject& v = scene().createObject("Victim");
    v.addComponent<Recorder>("V", true);
    GameObject& d = scene().createObject("D");
    d.addComponent<Destroyer>().victim = &v;
    // In the second frame Update calls destroy again through a Ref whose object is already gone.
    step(2);
    EXPECT_EQ(GameObject::find("Victim"), nullptr);
}

} // namespace
