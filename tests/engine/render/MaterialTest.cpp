/*
 * Checks how materials keep their settings and how mesh renderers share them. Named properties
 * fall back to the caller's value until set, and the render queue follows the blend mode until one
 * is given. Renderers start out with a shared material, and asking one for its own material swaps
 * in a private copy. A static counter tells the batcher when a static renderer has changed.
 */
#include "engine/render/Material.h"
#include "engine/core/Entity.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Material;
using engine::MeshRenderer;

TEST(Material, PropertiesFallBackUntilSetAndClonesAreSeparate) {
    Material sky(Material::Shader::Sky);
    EXPECT_FALSE(sky.hasFloat("_Rotation"));
    EXPECT_EQ(sky.getFloat("_Rotation", 7.0f), 7.0f);
    sky.setFloat("_Rotation", 90.0f);
    sky.setColor("_SkyTint", engine::Color::blue());
    EXPECT_EQ(sky.getFloat("_Rotation"), 90.0f);

    const auto copy = sky.clone();
    // The clone carries the values over but gets an id of its own, so the two can be told apart.
    EXPECT_NE(copy->id(), sky.id());
    EXPECT_EQ(copy->getFloat("_Rotation"), 90.0f);
    EXPECT_EQ(copy->getColor("_SkyTint"), engine::Color::blue());
    copy->setFloat("_Rotation", 10.0f);
    EXPECT_EQ(sky.getFloat("_Rotation"), 90.0f);
}

TEST(Material, BlendingPicksTheQueueUnlessOneIsSet) {
    Material m;
    EXPECT_EQ(m.renderQueue(), Material::kQueueOpaque);
    m.setBlend(Material::Blend::Additive);
    EXPECT_TRUE(m.isTransparent());
    EXPECT_EQ(m.renderQueue(), Material::kQueueTransparent);
    // A queue set by hand wins over the one from the blend mode, though the material is still
    // additive.
    m.setRenderQueue(2450);
    EXPECT_EQ(m.renderQueue(), 2450);
}

using MeshRendererTest = testing_support::EngineFixture;

TEST_F(MeshRendererTest, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const auto shared = std::make_shared<Material>();
    auto& a = scene().createObject("A").addComponent<MeshRenderer>(nullptr, shared);
    auto& b = scene().createObject("B").addComponent<MeshRenderer>(nullptr, shared);
    // This call makes the copy, so the half-transparent colour reaches neither the shared material
    // nor the other renderer.
    a.material().setColor({1.0f, 1.0f, 1.0f, 0.5f});
    Material* own = &a.material();
    EXPECT_EQ(&a.material(), own) << "copied only the first time";
    EXPECT_NE(a.sharedMaterial(), shared);
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(shared->color().a, 1.0f);
}

TEST_F(MeshRendererTest, StaticRenderersSignalEveryChangeTheBatcherMustSee) {
    const auto mesh = engine::MeshBuilder().box({}, {1, 1, 1}).build();
    auto& r =
        scene().createObject("Piece").addComponent<MeshRenderer>(mesh, std::make_shared<Material>(), true);
    auto& moving = scene().createObject("Car").addComponent<MeshRenderer>(mesh, std::make_shared<Material>());
    auto g = MeshRenderer::staticGeneration();
    moving.setEnabled(false);
    EXPECT_EQ(MeshRenderer::staticGeneration(), g) << "moving renderers do not disturb batches";
    // The counter is read again after each change, so each one must move it by itself. Setting the
    // same mesh counts too, as does material(), which swaps in a copy. Leaving static comes last,
    // because the steps before it need a static renderer.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { r.setEnabled(false); }, [&] { r.setEnabled(true); }, [&] { r.setMesh(mesh); },
             [&] { r.material(); }, [&] { r.setStatic(false); }}) {
        change();
        EXPECT_NE(MeshRenderer::staticGeneration(), g);
        g = MeshRenderer::staticGeneration();
    }
}

} // namespace
