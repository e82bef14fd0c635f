/*
 * Draws a frame camera by camera and then serves the captures asked for. For each camera,
 * prepare() fills list_, a second pass may fill shadowList_ from the sun's view, and the back end
 * draws both before the overlays run. The two lists are reused from one camera to the next, so
 * their contents hold for a single view. Captures are delivered after the last overlay and before
 * endFrame(), so they include the overlays.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShadowProjection.h"
#include "engine/util/Log.h"

namespace engine {

bool Renderer::drawsPictures() {
    const Renderer* renderer = Engine::exists() ? Engine::current().module<Renderer>() : nullptr;
    return renderer != nullptr && renderer->backend().draws();
}

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

void Renderer::render() {
    if (!backend_->draws()) {
        // Waiting captures are still answered, with an empty image; otherwise their callers would
        // wait for ever.
        deliverCaptures();
        return;
    }
    backend_->beginFrame();
    stats_ = {};
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (const Camera* camera : cameras) {
        prepare(*camera);
        // Taken afresh for each camera, because the shadow matrix written below belongs to one
        // view.
        SceneLighting lighting = SceneLighting::current();
        const DrawList* shadows = nullptr;
        // This test needs the list prepare() has just filled: a view with no opaque draws has
        // nothing to receive a shadow here.
        if (lighting.hasSun && lighting.shadows != Light::Shadows::None && !list_.opaque().empty() &&
            backend_->shadowMapSize() > 0) {
            RenderView sunView =
                ShadowProjection::fit(list_.view(), lighting.sunDirection,
                                      RenderSettings::current().shadowDistance, backend_->shadowMapSize());
            // What the camera does not show casts no shadow in its picture either.
            sunView.cullingMask = list_.view().cullingMask;
            shadowList_.reset(sunView, true);
            // Casters are gathered again from the sun's view, since something outside the camera's
            // picture can still throw a shadow into it.
            collect(shadowList_);
            lighting.shadowViewProjection = sunView.viewProjection;
            shadows = &shadowList_;
            stats_.shadowDraws += static_cast<int>(shadowList_.opaque().size());
        }
        backend_->drawView(list_, shadows, lighting);
        for (RenderOverlay* o : overlays_) {
            o->afterView(*camera);
        }
        ++stats_.views;
        stats_.draws += static_cast<int>(list_.opaque().size() + list_.transparent().size());
        stats_.culled += list_.culled();
    }
    for (RenderOverlay* o : overlays_) {
        o->overFrame();
    }
    deliverCaptures();
    stats_.drawCalls = backend_->drawCalls();
    stats_.staticBatches = batcher_.batchCount();
    backend_->endFrame();
}

// render() uses the same list, so a reference kept across a frame ends up showing the last
// camera's draws.
const DrawList& Renderer::prepare(const Camera& camera) {
    batcher_.update();
    list_.reset(RenderView::fromCamera(camera));
    collect(list_);
    list_.sort();
    return list_;
}

void Renderer::collect(DrawList& out) {
    const unsigned int mask = out.view().cullingMask;
    for (Drawable* d : Drawable::all()) {
        // Each layer is one bit of the mask: layer 3 tests bit value 8. Drawables held by the
        // batcher are skipped here because batcher_.collect() adds them below, and they would
        // otherwise be drawn twice.
        if (d->isActiveAndEnabled() && !d->drawnByBatcher() && (mask & (1u << d->entity().layer())) != 0) {
            d->collect(out);
        }
    }
    batcher_.collect(out);
}

// Keeps a bare pointer, so the overlay must be removed before it is destroyed. Overlays must not
// be added or removed from their own callbacks, as that would invalidate the loops in render().
void Renderer::addOverlay(RenderOverlay& overlay) {
    overlays_.push_back(&overlay);
}

void Renderer::removeOverlay(RenderOverlay& overlay) {
    std::erase(overlays_, &overlay);
}

void Renderer::captureFrame(std::function<void(const Image&)> done) {
    captures_.push_back(std::move(done));
}

void Renderer::captureScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
    captureFrame([path = std::move(path), done = std::move(done)](const Image& image) {
        const bool ok = !image.empty() && image.writePng(path);
        if (ok) {
            Log::info("Screenshot written to " + path.string());
        }
        if (done) {
            done(ok);
        }
    });
}

void Renderer::deliverCaptures() {
    if (captures_.empty()) {
        return;
    }
    const Image image = backend_->draws() ? backend_->readPixels() : Image{};
    if (image.empty()) {
        Log::error("No picture to capture: nothing is drawn");
    }
    // A callback may ask for the next frame; it must not land in the list being walked.
    auto pending = std::move(captures_);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied before
    // callbacks add to it.
    captures_.clear();
    for (auto& done : pending) {
        done(image);
    }
}

} // namespace engine
