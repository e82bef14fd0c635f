/*
 * Runs the UI's per-frame work: canvases are laid out after LateUpdate, then the first request for
 * the draw list in a frame walks the root canvases, moves each graphic's triangles into screen
 * space and batches them. Frame numbers record when layout and batching last ran, so later
 * requests in the same frame get the list already built. The render pass exists only when the
 * engine's renderer draws, and it is registered there as an overlay until this system goes.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DejaVuFont.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiRenderPass.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiSystem::UiSystem() {
    if (!UiFont::defaultFont()) {
        UiFont::setDefaultFont(&DejaVuFont::shared());
    }
    if (Renderer* renderer = Engine::current().module<Renderer>(); renderer && renderer->backend().draws()) {
        pass_ = std::make_unique<UiRenderPass>(*this);
        renderer->addOverlay(*pass_);
    }
}

UiSystem::~UiSystem() {
    // Modules go in reverse order, so the renderer added before us is still there.
    if (pass_) {
        if (Renderer* renderer = Engine::current().module<Renderer>()) {
            // Must come before pass_ is destroyed, since the renderer was handed a reference to
            // it.
            renderer->removeOverlay(*pass_);
        }
    }
    if (UiFont::defaultFont() == &DejaVuFont::shared()) {
        UiFont::setDefaultFont(nullptr);
    }
}

UiSystem& UiSystem::current() {
    Engine& e = Engine::current();
    if (UiSystem* ui = e.module<UiSystem>()) {
        return *ui;
    }
    return e.addModule<UiSystem>();
}

void UiSystem::addCanvas(Canvas& canvas) {
    // Removing first prevents duplicates and puts a re-enabled canvas at the end of the order.
    removeCanvas(canvas);
    canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
    // Also sweeps out references whose canvas is gone.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : canvases_) {
        if (c && c->isActiveAndEnabled()) {
            out.push_back(c.get());
        }
    }
    return out;
}

const UiDrawList& UiSystem::drawList() {
    const long long frame = Engine::current().time().frameCount();
    // Changes made after the first request of a frame show up in the next frame's list.
    if (builtFrame_ != frame) {
        build();
        builtFrame_ = frame;
    }
    return list_;
}

void UiSystem::pollInput() {
    if (const Input* in = Input::current()) {
        UiInputBridge::feed(*in, events_);
    }
}

void UiSystem::afterLateUpdate() {
    Canvas::forceUpdateCanvases();
    laidOutFrame_ = Engine::current().time().frameCount();
}

void UiSystem::sceneUnloading(Scene&) {
    events_.reset();
}

void UiSystem::build() {
    // Asked for outside the frame's render step, the layout may be older than the frame.
    if (laidOutFrame_ != Engine::current().time().frameCount()) {
        Canvas::forceUpdateCanvases();
    }
    list_.clear();
    for (Canvas* c : Canvas::rootCanvases()) {
        addCanvasDraws(*c);
    }
}

void UiSystem::addCanvasDraws(Canvas& canvas) {
    list_.beginLayer(canvas);
    const bool snap = canvas.pixelPerfect;
    canvas.visitGraphics([&](Graphic& g, const Canvas::GraphicContext& ctx) {
        // Invisible or fully clipped graphics are skipped before their mesh is built.
        if (ctx.alpha <= 0.0f || (ctx.clipped && (ctx.clip.width <= 0.0f || ctx.clip.height <= 0.0f))) {
            return;
        }
        // One mesh is reused for every graphic, so it must be emptied before each fill.
        scratch_.clear();
        g.populateMesh(scratch_);
        if (scratch_.empty()) {
            return;
        }
        // Bring the element's triangles onto the screen: through its world matrix, then the canvas.
        const Matrix4x4& toWorld = ctx.localToWorld;
        Color tint = g.tint();
        // A tint alpha of 0.8 under a context alpha of 0.5 ends at 0.4.
        tint.a *= ctx.alpha;
        scratch_.transformVertices([&](UiVertex& v) {
            const Vector3 w = toWorld.multiplyPoint3x4({v.position.x, v.position.y, 0.0f});
            v.position = canvas.worldToScreenPoint(w);
            if (snap) {
                // Rounding comes after the projection, because only there are the units pixels.
                v.position = {std::round(v.position.x), std::round(v.position.y)};
            }
            v.color *= tint;
        });
        list_.add(scratch_, ctx.clipped, ctx.clip);
    });
}

} // namespace engine
