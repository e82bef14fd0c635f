#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiInputBridge.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiSystem& UiSystem::current() {
    Engine& e = Engine::current();
    if (UiSystem* ui = e.module<UiSystem>()) {
        return *ui;
    }
    return e.addModule<UiSystem>();
}

void UiSystem::addCanvas(Canvas& canvas) {
    removeCanvas(canvas);
    canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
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
    if (builtFrame_ != frame) {
        build();
        builtFrame_ = frame;
    }
    return list_;
}

void UiSystem::pollInput() {
    if (input_) {
        input_(events_);
    } else if (const Input* in = Input::current()) {
        UiInputBridge::feed(*in, events_, static_cast<float>(Device::current().screenHeight()));
    }
}

void UiSystem::afterLateUpdate() {
    Canvas::forceUpdateCanvases();
}

void UiSystem::sceneUnloading(Scene&) {
    events_.reset();
}

void UiSystem::build() {
    list_.clear();
    for (Canvas* c : Canvas::rootCanvases()) {
        c->refreshLayout();
        addCanvasDraws(*c);
    }
}

void UiSystem::addCanvasDraws(Canvas& canvas) {
    list_.beginLayer(canvas);
    for (const Graphic* g : canvas.graphicsInDrawOrder()) {
        const float alpha = CanvasGroup::alphaFor(g->gameObject());
        if (alpha <= 0.0f) {
            continue;
        }
        Rect clip;
        const bool clipped = RectMask2D::clipFor(g->gameObject(), clip);
        if (clipped && (clip.width <= 0.0f || clip.height <= 0.0f)) {
            continue;
        }
        scratch_.clear();
        g->populateMesh(scratch_);
        if (scratch_.empty()) {
            continue;
        }
        // Bring the element's triangles onto the screen: through its world matrix, then the canvas.
        const Matrix4x4 toWorld = g->transform().localToWorldMatrix();
        Color tint = g->tint();
        tint.a *= alpha;
        const bool snap = canvas.pixelPerfect;
        scratch_.transformVertices([&](UiVertex& v) {
            const Vector3 w = toWorld.multiplyPoint3x4({v.position.x, v.position.y, 0.0f});
            v.position = canvas.worldToScreenPoint(w);
            if (snap) {
                v.position = {std::round(v.position.x), std::round(v.position.y)};
            }
            v.color *= tint;
        });
        list_.add(scratch_, clipped, clip);
    }
}

} // namespace engine
