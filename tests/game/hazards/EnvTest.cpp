#include "game/hazards/Env.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class EnvTest : public testing_support::EngineFixture {};

// Every load of a scene that holds an environment makes a new one; only the first is kept, across
// any number of loads, and every later copy removes itself.
TEST_F(EnvTest, KeepsOneInstanceAcrossSceneLoads) {
    for (const int index : {1, 2}) {
        eng().scenes().registerScene(index, "WithEnv" + std::to_string(index), [](engine::Scene& s) {
            s.createObject("Environment").addComponent<game::Env>();
        });
    }
    eng().scenes().loadScene(1);
    step(2);
    const engine::Ref<game::Env> first = game::Env::instance;
    ASSERT_TRUE(first);
    for (const int index : {2, 1, 2}) {
        eng().scenes().loadScene(index);
        step(2);
        EXPECT_EQ(game::Env::instance.get(), first.get());
        int environments = 0;
        for (engine::Scene* s : eng().scenes().loadedScenes()) {
            for (const auto& root : s->roots()) {
                environments += root->getComponent<game::Env>() ? 1 : 0;
            }
        }
        EXPECT_EQ(environments, 1) << "after loading scene " << index;
    }
}

} // namespace
