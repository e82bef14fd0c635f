#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

namespace {
// Overlay rays start this far behind the screen plane so elements tilted towards the viewer are hit too.
constexpr float kOverlayRayDepth = 100000.0f;

void layoutTree(GameObject& go) {
    for (const auto& child : go.children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        if (auto* rt = child->getComponent<RectTransform>()) {
            rt->refreshLayout();
        }
        if (auto* group = child->getComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
            group->arrange();
        }
        layoutTree(*child);
    }
}

void collectGraphics(const GameObject& go, std::vector<Graphic*>& out) {
    for (Graphic* g : go.getComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    for (const auto& child : go.children()) {
        if (child->activeInHierarchy()) {
            collectGraphics(*child, out);
        }
    }
}

int modeRank(Canvas::RenderMode mode) {
    return mode == Canvas::RenderMode::ScreenSpaceCamera ? 0 : 1;
}
} // namespace

void Canvas::setScaleFactor(float s) {
    scaleFactor_ = s > 0.0f ? s : 1.0f;
}

Vector2 Canvas::screenSize() const {
    const Device& d = Device::current();
    return {static_cast<float>(d.screenWidth()), static_cast<float>(d.screenHeight())};
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    return rt ? *rt : gameObject().addComponent<RectTransform>();
}

Vector2 Canvas::worldToScreenPoint(Vector3 world) const {
    return {world.x, world.y};
}

bool Canvas::screenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    origin = {screen.x, screen.y, -kOverlayRayDepth};
    direction = {0.0f, 0.0f, 1.0f};
    return true;
}

void Canvas::refreshLayout() {
    if (!isRootCanvas()) {
        return;
    }
    if (const auto* scaler = gameObject().getComponent<CanvasScaler>();
        scaler && scaler->isActiveAndEnabled()) {
        scaler->apply(*this);
    }
    const Vector2 screen = screenSize();
    RectTransform& rt = rectTransform();
    rt.setAnchors({}, {});
    rt.setPivot({0.5f, 0.5f});
    rt.setSizeDelta(screen / scaleFactor_);
    // The overlay's world space is the screen in pixels, so drawing needs no projection at all.
    rt.setAnchoredPosition3D({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    transform().setLocalRotation(Quaternion::identity());
    transform().setLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    if (auto* group = gameObject().getComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        group->arrange();
    }
    layoutTree(gameObject());
}

void Canvas::forceUpdateCanvases() {
    for (Canvas* c : rootCanvases()) {
        c->refreshLayout();
    }
}

std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : UiSystem::current().canvases()) {
        if (c->isRootCanvas()) {
            out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (modeRank(a->renderMode) != modeRank(b->renderMode)) {
            return modeRank(a->renderMode) < modeRank(b->renderMode);
        }
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (o->getComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

std::vector<Graphic*> Canvas::graphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    collectGraphics(gameObject(), out);
    return out;
}

void Canvas::Awake() {
    rectTransform();
}

void Canvas::OnEnable() {
    UiSystem::current().addCanvas(*this);
    refreshLayout();
}

void Canvas::OnDisable() {
    UiSystem::current().removeCanvas(*this);
}

} // namespace engine
