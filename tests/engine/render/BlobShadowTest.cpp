#include "engine/render/BlobShadow.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "support/DrawingBackend.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Entity;
using engine::Vector3;

struct Case {
    const char* renderer;
    // Zero means a drawing backend that has no shadow map; a positive value is passed on as its
    // size.
    int shadowMap; // -1: headless
    bool patch;
};

class BlobShadowTest : public testing_support::EngineFixture, public testing::WithParamInterface<Case> {};

TEST_P(BlobShadowTest, OnlyPicturesWithoutAShadowMapGetAPatchOnTheGround) {
    const Case& c = GetParam();
    if (c.shadowMap < 0) {
        eng().addModule<engine::Renderer>(std::make_unique<engine::NullRenderer>());
    } else {
        eng().addModule<engine::Renderer>(std::make_unique<testing_support::DrawingBackend>(c.shadowMap));
    }
    // A car-sized object a metre over a floor whose top is at y = 0.
    Entity& floor = scene().createObject("Floor");
    floor.transform().setPosition({0.0f, -0.5f, 0.0f});
    floor.addComponent<engine::BoxCollider>().setSize({20.0f, 1.0f, 20.0f});
    Entity& car = scene().createObject("Car");
    car.transform().setPosition({0.0f, 1.0f, 0.0f});
    car.addComponent<engine::BlobShadow>();
    step(2);
    Entity* patch = car.findDescendant("BlobShadow");
    // A patch that is missing and one that is present but inactive both count as no patch.
    EXPECT_EQ(patch != nullptr && patch->activeInHierarchy(), c.patch);
    if (c.patch && patch) {
        EXPECT_NEAR(patch->transform().position().y, 0.04f, 1e-3f) << "just above the floor";
        EXPECT_NEAR(patch->transform().up().y, 1.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, BlobShadowTest,
                         testing::Values(Case{"headless", -1, false}, Case{"shadow map", 1024, false},
                                         Case{"no shadow map", 0, true}));

} // namespace
