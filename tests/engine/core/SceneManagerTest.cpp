/*
 * Checks how scenes replace one another: when a requested load takes effect, which objects survive
 * it, and how an asynchronous load reports progress. The fixture registers two scenes whose
 * builders add a Recorder, so the journal shows when a scene is built. A load request leaves the
 * active scene alone until the end of the frame, so the tests call step() before looking at the
 * result.
 */
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

using engine::Entity;
using testing::ElementsAre;
using testing_support::journal;
using testing_support::Recorder;

namespace {

class SceneManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal().clear();
        // The builder runs when the scene is loaded, not at registration, so no "menu" entry
        // appears until then.
        eng().scenes().registerScene(
            1, "Menu", [](engine::Scene& s) { s.createObject("MenuRoot").addComponent<Recorder>("menu"); });
        eng().scenes().registerScene(
            2, "Play", [](engine::Scene& s) { s.createObject("PlayRoot").addComponent<Recorder>("play"); });
    }
};

TEST_F(SceneManagerTest, LoadIsAppliedAtEndOfFrameAndLaterRequestWins) {
    Entity& old = scene().createObject("Old");
    old.addComponent<Recorder>("old");
    engine::Ref<Entity> ref(&old);
    step();
    journal().clear();

    eng().scenes().loadScene(1);
    eng().scenes().loadScene(2);
    EXPECT_EQ(eng().scenes().activeSceneName(), "Test");
    step();
    EXPECT_EQ(eng().scenes().activeSceneName(), "Play");
    EXPECT_EQ(eng().scenes().activeScene()->buildIndex(), 2);
    EXPECT_FALSE(ref) << "objects of the old scene read null";
    // The old scene is torn down before the new one wakes. The missing "menu" entries show that
    // the overridden request for scene 1 was dropped without being built.
    EXPECT_THAT(journal(), ElementsAre("old:OnDisable", "old:OnDestroy", "play:Awake", "play:OnEnable"));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
    Entity& keep = scene().createObject("Keep");
    keep.createChild("Inner");
    // Passing a child keeps the whole tree it belongs to: the root survives and the child stays
    // attached to it.
    engine::keepAcrossScenes(keep.child(0));
    engine::Ref<Entity> ref(&keep);
    eng().scenes().loadScene(1);
    step();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->activeInHierarchy());
    EXPECT_EQ(Entity::find("Inner"), keep.child(0));
}

// A root that keeps itself across loads from its own Awake must not make the scene skip the next root.
class KeepSelf : public engine::Component {
public:
    void Awake() override { engine::keepAcrossScenes(&entity()); }
};

TEST_F(SceneManagerTest, EveryRootWakesWhenAnEarlierOneMovesItselfToThePersistentScene) {
    eng().scenes().registerScene(3, "Boot", [](engine::Scene& s) {
        // The keeper leaves the list of roots while the scene is waking them, which moves the next
        // root into its place.
        s.createObject("Keeper").addComponent<KeepSelf>();
        s.createObject("Next").addComponent<Recorder>("next");
    });
    eng().scenes().loadScene(3);
    // The load happens at the end of the first frame, so a second one is needed for Start.
    step(2);
    EXPECT_THAT(journal(), testing::IsSupersetOf({"next:Awake", "next:OnEnable", "next:Start"}));
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndIgnored) {
    eng().scenes().loadScene(7);
    step();
    EXPECT_EQ(eng().scenes().activeSceneName(), "Test");
    EXPECT_TRUE(logContains("build index 7"));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = eng().scenes().loadSceneAsync(1);
    op->setAllowSceneActivation(false);
    step(10);
    // Loading stops at 0.9 however many frames pass, and the last tenth stands for the activation
    // being held back.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(eng().scenes().activeSceneName(), "Test");
    op->setAllowSceneActivation(true);
    // One frame is enough to activate, since the loading part had already finished.
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(eng().scenes().activeSceneName(), "Menu");
}

TEST_F(SceneManagerTest, AsyncLoadProgressRisesOverFrames) {
    auto op = eng().scenes().loadSceneAsync(2);
    step();
    EXPECT_GT(op->progress(), 0.0f);
    // After a single frame the load is under way but short of the 0.9 mark.
    EXPECT_LT(op->progress(), 0.9f);
    // Activation is allowed by default, so the load completes and switches scenes without a
    // further call.
    step(engine::SceneManager::kAsyncLoadFrames);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(eng().scenes().activeSceneName(), "Play");
}

} // namespace
