/*
 * Checks how the renderer turns a scene's cameras and boxes into draw lists, with no real graphics
 * behind it. Some tests step the engine, which runs a whole frame through the back end, and then
 * read what the recording one noted. Others call prepare for one camera and inspect the returned
 * list. To read the notes, a test must take its reference before it moves the back end into the
 * renderer.
 */
#include "engine/render/Renderer.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SceneLighting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Camera;
using engine::DrawList;
using engine::Material;
using engine::MeshBuilder;
using engine::MeshRenderer;
using engine::Vector3;

// Remembers what the renderer hands it, and answers read-backs with a small known picture.
class RecordingBackend final : public engine::RenderBackend {
public:
    struct View {
        float nearClip;
        std::size_t opaque;
        std::size_t transparent;
        bool shadows;
        std::size_t shadowCasters;
    };
    std::vector<View> views;
    int frames = 0;

    bool draws() const override { return true; }
    // Starting afresh keeps views to the latest frame alone, while frames counts on across them.
    void beginFrame() override { views.clear(); }
    void drawView(const DrawList& list, const DrawList* casters, const engine::SceneLighting&) override {
        // A null caster list means no shadow map at all; an empty one would give shadows true with
        // shadowCasters 0.
        views.push_back({list.view().nearClip, list.opaque().size(), list.transparent().size(),
                         casters != nullptr, casters ? casters->opaque().size() : 0});
    }
    engine::Image readPixels() override { return engine::Image(4, 2, engine::Color::red()); }
    void endFrame() override { ++frames; }
    int drawCalls() const override { return 0; }
    int shadowMapSize() const override { return 1024; }
};

class CountingDrawable final : public engine::Drawable {
public:
    int collects = 0;
    void collect(DrawList&) override { ++collects; }
};

class RendererTest : public testing_support::RenderFixture {
protected:
    engine::Renderer& withBackend(std::unique_ptr<engine::RenderBackend> backend) {
        return eng().addModule<engine::Renderer>(std::move(backend));
    }
    // Left unrotated, the camera looks along +z, so from the default place a box at z = 0 is 10
    // units ahead.
    Camera& camera(float depth, Vector3 at = {0.0f, 1.0f, -10.0f}) {
        engine::Entity& go = scene().createObject("Camera");
        go.transform().setPosition(at);
        Camera& c = go.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    MeshRenderer& box(Vector3 at, std::shared_ptr<Material> material, bool isStatic = false) {
        // Built on the first call and shared by every box. It has 24 vertices, four for each of
        // six faces, which the batching test counts with.
        static const auto mesh = MeshBuilder().box({}, {1.0f, 1.0f, 1.0f}).build();
        engine::Entity& go = scene().createObject("Box");
        go.transform().setPosition(at);
        return go.addComponent<MeshRenderer>(mesh, std::move(material), isStatic);
    }
    // Makes a new object on each call, so boxes meant to share a material must be given the same
    // pointer.
    static std::shared_ptr<Material> lit() { return std::make_shared<Material>(); }
};

TEST_F(RendererTest, HeadlessFramesPrepareNothingAndCapturesComeBackEmpty) {
    auto& renderer = withBackend(std::make_unique<engine::NullRenderer>());
    camera(0.0f);
    auto& counter = scene().createObject("Counter").addComponent<CountingDrawable>();
    int captured = 0;
    // The request is answered just once over three frames, with an empty image, so a waiting
    // caller still hears back.
    renderer.captureFrame([&](const engine::Image& image) {
        EXPECT_TRUE(image.empty());
        ++captured;
    });
    step(3);
    EXPECT_EQ(counter.collects, 0) << "nothing is asked of drawables without a back end that draws";
    EXPECT_EQ(captured, 1);
    EXPECT_TRUE(logContains("nothing is drawn"));
}

// The near clip distances act as name tags: depths 3, -1 and 2 carry 3, 1 and 2, so sorted views
// read 1, 2, 3. The disabled camera at depth 0 would show up as a fourth view.
TEST_F(RendererTest, DrawsEveryEnabledCameraInDepthOrder) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& rec = *backend;
    withBackend(std::move(backend));
    camera(3.0f).nearClipPlane = 3.0f;
    camera(-1.0f).nearClipPlane = 1.0f;
    camera(2.0f).nearClipPlane = 2.0f;
    camera(0.0f).setEnabled(false);
    step();
    ASSERT_EQ(rec.views.size(), 3u);
    EXPECT_EQ(rec.views[0].nearClip, 1.0f);
    EXPECT_EQ(rec.views[1].nearClip, 2.0f);
    EXPECT_EQ(rec.views[2].nearClip, 3.0f);
    EXPECT_EQ(rec.frames, 1);
}

TEST_F(RendererTest, CullsByLayerMaskAndViewAndCastsShadowsOnlyWithASun) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& rec = *backend;
    withBackend(std::move(backend));
    Camera& cam = camera(0.0f);
    cam.cullingMask = ~(1u << 5);
    box({0, 0, 0}, lit());
    box({2, 0, 0}, lit()).entity().setLayer(5);
    box({0, 0, -30}, lit()); // behind the camera
    auto glass = lit();
    glass->setBlend(Material::Blend::Alpha);
    box({0, 0, 5}, glass);
    step();
    ASSERT_EQ(rec.views.size(), 1u);
    // Of the four boxes, one fails the layer mask and one lies outside the view, leaving one solid
    // and one glass.
    EXPECT_EQ(rec.views[0].opaque, 1u);
    EXPECT_EQ(rec.views[0].transparent, 1u);
    EXPECT_FALSE(rec.views[0].shadows) << "no light, no shadow map";

    scene().createObject("Sun").addComponent<engine::Light>();
    step();
    ASSERT_TRUE(rec.views[0].shadows);
    // Three solid boxes less the one on layer 5 make two: the camera's mask holds for casters, its
    // view does not.
    EXPECT_EQ(rec.views[0].shadowCasters, 2u)
        << "the box behind the camera can still shade what it sees; glass casts none";
}

TEST_F(RendererTest, CapturesGetTheDrawnFrameAndLaterRequestsTheNextOne) {
    auto& renderer = withBackend(std::make_unique<RecordingBackend>());
    camera(0.0f);
    std::vector<int> widths;
    renderer.captureFrame([&](const engine::Image& image) {
        widths.push_back(image.width());
        // A request made inside a callback has to wait for the next frame; served at once, it
        // would add -4 during the first step. The minus sign marks the second callback's entry.
        renderer.captureFrame([&](const engine::Image& again) { widths.push_back(-again.width()); });
    });
    step();
    EXPECT_EQ(widths, (std::vector<int>{4}));
    step();
    EXPECT_EQ(widths, (std::vector<int>{4, -4}));
}

TEST_F(RendererTest, StaticPiecesSharingAMaterialMergeIntoFewDraws) {
    auto& renderer = withBackend(std::make_unique<RecordingBackend>());
    Camera& cam = camera(0.0f, {0.0f, 50.0f, -60.0f});
    cam.transform().setRotation(engine::Quaternion::euler(35.0f, 0.0f, 0.0f));
    // The last piece lies at z = 598, about 660 units away, so the far plane must not cut off
    // batches that the vertex count needs.
    cam.farClipPlane = 2000.0f;
    const auto road = lit();
    const auto rail = lit();
    std::vector<MeshRenderer*> pieces;
    for (int i = 0; i < 300; ++i) {
        pieces.push_back(&box({0.0f, 0.0f, 2.0f * static_cast<float>(i)}, i % 3 == 0 ? rail : road, true));
    }
    // Pieces span about 4.7 patches, so five patches times two materials make 10 draws, and a
    // track touching six still gives only 12.
    const DrawList& list = renderer.prepare(cam);
    // 600 m of track in 128 m patches, two materials: a handful of draws instead of 300.
    EXPECT_LE(list.opaque().size(), 12u);
    std::size_t vertices = 0;
    for (const auto& item : list.opaque()) {
        vertices += item.mesh->vertexCount();
        EXPECT_TRUE(item.mesh->colors().empty()) << "white pieces merge without a colour array";
    }
    EXPECT_EQ(vertices, 300u * 24u) << "every piece is in a batch once";

    // Hides a rail piece through its entity and a road piece through its renderer, so a batch of
    // each material must shrink: 7200 vertices less 48 leaves 7152.
    pieces[0]->entity().setActive(false);
    pieces[1]->setEnabled(false);
    const DrawList& after = renderer.prepare(cam);
    vertices = 0;
    for (const auto& item : after.opaque()) {
        vertices += item.mesh->vertexCount();
    }
    EXPECT_EQ(vertices, 298u * 24u) << "hidden pieces leave their batches";
}

TEST_F(RendererTest, BlendedDrawsComeFarFirstAndOpaqueOnesGroupByMaterial) {
    auto& renderer = withBackend(std::make_unique<RecordingBackend>());
    Camera& cam = camera(0.0f, {0.0f, 0.0f, -10.0f});
    const auto a = lit();
    const auto b = lit();
    box({0, 0, 5}, a);
    box({0, 0, 0}, b);
    box({0, 0, 10}, a);
    auto glass = lit();
    glass->setBlend(Material::Blend::Alpha);
    box({1, 0, 2}, glass);
    box({1, 0, 20}, glass);
    box({1, 0, 8}, glass);
    // The glass boxes are 12, 30 and 18 units ahead and must come out as 30, 18, 12, since
    // blending needs what lies behind drawn first. The solid ones are 15 (a), 10 (b) and 20 (a)
    // ahead; depth alone would put b first, but the checks want both draws of a together.
    const DrawList& list = renderer.prepare(cam);
    ASSERT_EQ(list.opaque().size(), 3u);
    EXPECT_EQ(list.opaque()[0].material, list.opaque()[1].material) << "same material side by side";
    EXPECT_LE(list.opaque()[0].depth, list.opaque()[1].depth) << "near first within a material";
    ASSERT_EQ(list.transparent().size(), 3u);
    EXPECT_GT(list.transparent()[0].depth, list.transparent()[1].depth);
    EXPECT_GT(list.transparent()[1].depth, list.transparent()[2].depth);
}

} // namespace
