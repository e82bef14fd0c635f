/*
 * Checks the shared table of layer names: lookups both ways, results for unknown entries, masks,
 * and the reset when an Engine is constructed.
 */
#include "engine/core/Layers.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

TEST(Layers, NamesMasksAndResetWithANewEngine) {
    engine::Layers::setName(9, "Env");
    engine::Layers::setName(20, "Radar");
    EXPECT_EQ(engine::Layers::nameToLayer("Env"), 9);
    EXPECT_EQ(engine::Layers::layerToName(20), "Radar");
    EXPECT_EQ(engine::Layers::nameToLayer("Nowhere"), -1);
    EXPECT_EQ(engine::Layers::layerToName(40), "");
    // The unknown name adds no bit, so the mask is 512 + 1048576 = 1049088.
    EXPECT_EQ(engine::Layers::getMask({"Env", "Radar", "Nowhere"}), (1u << 9) | (1u << 20));
    {
        engine::Engine fresh;
        EXPECT_EQ(engine::Layers::nameToLayer("Env"), -1) << "a new engine starts from the built-in names";
        EXPECT_EQ(engine::Layers::nameToLayer("Default"), 0);
    }
}

} // namespace
