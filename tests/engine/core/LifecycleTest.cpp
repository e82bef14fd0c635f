/*
 * Checks which lifecycle moments components receive, and in what order, when objects are adopted,
 * spawned, switched on and off, or destroyed. Recorder components write "name:moment" entries to a
 * shared journal, which the tests clear after setup so that the entries of interest remain. Waking
 * and enabling happen inside the call that activates an object, Start waits for the next frame,
 * and destruction waits for the end of the frame. Passing true to a Recorder adds the per-frame
 * moments such as Update.
 */
#include "engine/core/Prefab.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

using engine::Entity;
using testing::ElementsAre;
using testing_support::journal;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is shared between tests, so entries left by an earlier one must be dropped
        // here.
        journal().clear();
    }
};

/// Notes the parent's name at Awake, to show spawning sets the parent before activation.
class ParentProbe : public engine::Component {
public:
    void Awake() override {
        journal().push_back("probe:parent=" + (entity().parent() ? entity().parent()->name() : "-"));
    }
};

TEST_F(LifecycleTest, SceneObjectsAwakeInTreeOrderThenStartBeforeFirstUpdate) {
    // The tree is built outside any scene, so nothing wakes until adopt() takes it over, and then
    // A is both awake and enabled before B wakes.
    auto root = Entity::create("A");
    root->addComponent<Recorder>("A", true);
    root->createChild("B").addComponent<Recorder>("B", true);
    scene().adopt(std::move(root));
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
    Entity& holder = scene().createObject("Holder");
    // The prefab is a function that builds a new, still sleeping tree, which lets instantiate()
    // attach the parent before anything wakes.
    engine::Prefab prefab = [] {
        auto o = Entity::create("Spawned");
        o->addComponent<ParentProbe>();
        o->addComponent<Recorder>("S");
        return o;
    };
    Entity* spawned = engine::instantiate(prefab, &holder);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->parent(), &holder);
    // The probe was added before the recorder, so it wakes first, and its entry would read "-" if
    // the parent were set too late.
    EXPECT_THAT(journal(), ElementsAre("probe:parent=Holder", "S:Awake", "S:OnEnable"));
}

TEST_F(LifecycleTest, DeactivateAndReactivateSendOnlyEnableMoments) {
    Entity& a = scene().createObject("A");
    a.addComponent<Recorder>("A");
    a.createChild("B").addComponent<Recorder>("B");
    // Gets Awake and Start out of the way, so a repeat of either after reactivation would show up
    // in the journal.
    step();
    journal().clear();

    a.setActive(false);
    // Switching off the parent makes the child inactive in the hierarchy but leaves the child's
    // own flag set, so it comes back together with the parent.
    EXPECT_FALSE(a.child(0)->activeInHierarchy());
    EXPECT_TRUE(a.child(0)->activeSelf());
    a.setActive(true);
    step();
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable", "B:OnDisable", "A:OnEnable", "B:OnEnable"));
}

TEST_F(LifecycleTest, InactiveChildStaysAsleepUntilItIsActivated) {
    auto root = Entity::create("A");
    Entity& b = root->createChild("B");
    b.addComponent<Recorder>("B");
    b.setActive(false);
    scene().adopt(std::move(root));
    step();
    EXPECT_TRUE(journal().empty());
    // Activation brings Awake and OnEnable at once; Start follows in the next frame.
    b.setActive(true);
    step();
    EXPECT_THAT(journal(), ElementsAre("B:Awake", "B:OnEnable", "B:Start"));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabled) {
    Entity& a = scene().createObject("A");
    auto& rec = a.addComponent<Recorder>("A");
    journal().clear();
    // Disabled before its first frame, the component is already awake but not yet started, so
    // Start stays pending until it is enabled again.
    rec.setEnabled(false);
    step();
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable"));
    journal().clear();
    rec.setEnabled(true);
    step();
    EXPECT_THAT(journal(), ElementsAre("A:OnEnable", "A:Start"));
}

TEST_F(LifecycleTest, DestroyWithChildrenAtEndOfFrame) {
    Entity& a = scene().createObject("A");
    a.addComponent<Recorder>("A");
    a.createChild("B").addComponent<Recorder>("B");
    step();
    journal().clear();
    // These references read null once their object is gone, so they can be tested after the
    // destruction without touching freed memory.
    engine::Ref<Entity> ra(&a);
    engine::Ref<Entity> rb(a.child(0));

    engine::destroy(&a);
    EXPECT_TRUE(journal().empty()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(ra);
    step();
    // The whole tree is disabled first and destroyed afterwards, parents before children in both
    // passes.
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"));
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(LifecycleTest, DestroyedBeforeFirstFrameNeverStarts) {
    Entity& a = scene().createObject("A");
    a.addComponent<Recorder>("A", true);
    engine::destroy(&a);
    step(3);
    // Disable and destroy still arrive in matching pairs with the earlier moments, but Start is
    // skipped even though frames follow.
    EXPECT_THAT(journal(), ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    Entity& a = scene().createObject("A");
    engine::Ref<Entity> ra(&a);
    engine::destroy(&a, 0.5f);
    simulate(0.4);
    EXPECT_TRUE(ra);
    // The total is now 0.6 s, past the delay of 0.5 s; at 0.4 s the entity was still there.
    simulate(0.2);
    EXPECT_FALSE(ra);
}

TEST_F(LifecycleTest, ComponentDestroyRemovesOnlyThatComponent) {
    Entity& a = scene().createObject("A");
    auto& rec = a.addComponent<Recorder>("A");
    engine::Ref<Recorder> r(&rec);
    step();
    journal().clear();
    engine::destroy(&rec);
    step();
    EXPECT_FALSE(r);
    EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_THAT(journal(), ElementsAre("A:OnDisable", "A:OnDestroy"));
}

TEST_F(LifecycleTest, ComponentAddedToActiveObjectWakesAtOnce) {
    Entity& a = scene().createObject("A");
    a.addComponent<Recorder>("late");
    EXPECT_THAT(journal(), ElementsAre("late:Awake", "late:OnEnable"));
}

/// Destroys a neighbour from inside a moment, which must be safe.
class Destroyer : public engine::Component {
public:
    engine::Ref<Entity> victim;
    // This runs again in later frames, when the reference reads null, so destroy() is also called
    // with a null pointer.
    void Update() override { engine::destroy(victim.get()); }
};

/// Destroys a neighbouring component from inside Update.
class ComponentKiller : public engine::Component {
public:
    engine::Ref<engine::Component> victim;
    void Update() override { engine::destroy(victim.get()); }
};

TEST_F(LifecycleTest, ComponentDestroyedInUpdateGetsNoMoreMomentsThisFrame) {
    Entity& a = scene().createObject("A");
    // Added before the recorder so that its Update runs first and the victim's own Update is still
    // to come.
    auto& killer = a.addComponent<ComponentKiller>();
    auto& rec = a.addComponent<Recorder>("R", true);
    killer.victim = &rec;
    EXPECT_FALSE(rec.destroyPending());
    journal().clear();
    step();
    // Start runs for all components before the first Update, so it is still recorded, while Update
    // and LateUpdate are not.
    EXPECT_THAT(journal(), ElementsAre("R:Start", "R:OnDisable", "R:OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAnotherObjectInsideUpdateIsSafe) {
    Entity& v = scene().createObject("Victim");
    v.addComponent<Recorder>("V", true);
    Entity& d = scene().createObject("D");
    d.addComponent<Destroyer>().victim = &v;
    // The victim comes earlier in the scene and has already had its Update when it is destroyed.
    // The second frame repeats the call with a reference that now reads null.
    step(2);
    EXPECT_EQ(Entity::find("Victim"), nullptr);
}

TEST_F(LifecycleTest, ObjectDestroyedInUpdateGetsNoMoreMomentsThisFrame) {
    // Created before the victim, so in the frame under test the destroying Update comes ahead of
    // the victim's.
    Entity& d = scene().createObject("D");
    auto& destroyer = d.addComponent<Destroyer>();
    Entity& v = scene().createObject("Victim");
    v.addComponent<Recorder>("V", true);
    // Runs one frame with no victim set, which gets the victim's Start and first Update out of the
    // journal.
    step();
    journal().clear();
    destroyer.victim = &v;
    step();
    EXPECT_THAT(journal(), testing::Not(testing::Contains("V:Update")));
    EXPECT_THAT(journal(), testing::Not(testing::Contains("V:LateUpdate")));
    EXPECT_THAT(journal(), testing::Contains("V:OnDestroy"));
}

} // namespace
