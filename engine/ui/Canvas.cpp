/*
 * Sizes a UI tree to the screen, lays it out from the root down, and walks its graphics with the
 * alpha, clip and matrix that apply to them. A layout pass settles the scale factor first, because
 * the root's size and local scale derive from it, and only then arranges the children. Whether a
 * canvas acts as camera-space or overlay is decided by drawingCamera(). Canvases are registered
 * with UiSystem while enabled, and the drawing order is sorted afresh from that list on each
 * request.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Overlay rays start this far behind the screen plane so elements tilted towards the viewer are hit too.
constexpr float kOverlayRayDepth = 100000.0f;

// Works from parents to children: an element's rectangle is refreshed and its layout group
// arranges its children before the recursion reaches them. An inactive child is skipped with its
// whole subtree.
void layoutTree(Entity& go) {
    for (const auto& child : go.children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        if (auto* rt = child->getComponent<UiRect>()) {
            rt->refreshLayout();
        }
        if (auto* group = child->getComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
            group->arrange();
        }
        layoutTree(*child);
    }
}

// Rectangles that do not meet give a zero size, not a negative one: x spans 0..10 and 20..30 give
// x0 = 20 and width max(0, 10 - 20) = 0.
Rect overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    return {x0, y0, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x0),
            std::max(0.0f, std::min(a.yMax(), b.yMax()) - y0)};
}

// Groups, masks and world matrices are gathered on the way down, so no element walks up its parents.
void visitTree(const Entity& go, Canvas::GraphicContext ctx, const UiNodeRegistry& nodes,
               const std::function<void(Graphic&, const Canvas::GraphicContext&)>& fn) {
    // `ctx` is this call's own copy, so changes made here reach this element's graphics and its
    // subtree, but not its siblings.
    if (const UiNodeRegistry::Node* node = nodes.find(go)) {
        if (const CanvasGroup* group = node->group) {
            ctx.alpha = group->ignoreParentGroups ? group->alpha : ctx.alpha * group->alpha;
            ctx.blocksRaycasts = (group->ignoreParentGroups || ctx.blocksRaycasts) && group->blocksRaycasts;
        }
        if (const ClipRect* mask = node->mask) {
            const Rect r = mask->screenRect();
            // The first mask sets the clip outright, since `ctx.clip` holds no real rectangle
            // until `clipped` is true; deeper masks can only shrink it.
            ctx.clip = ctx.clipped ? overlap(ctx.clip, r) : r;
            ctx.clipped = true;
        }
        for (Graphic* g : node->graphics) {
            fn(*g, ctx);
        }
    }
    // Kept apart because the loop overwrites `ctx.localToWorld`; otherwise each child would build
    // on its previous sibling's matrix.
    const Matrix4x4 parent = ctx.localToWorld;
    for (const auto& child : go.children()) {
        if (child->activeInHierarchy()) {
            const Transform& t = child->transform();
            ctx.localToWorld = parent * Matrix4x4::trs(t.localPosition(), t.localRotation(), t.localScale());
            visitTree(*child, ctx, nodes, fn);
        }
    }
}

} // namespace

void Canvas::setScaleFactor(float s) {
    // Zero, negative and NaN factors become 1, as refreshLayout() divides by this value.
    scaleFactor_ = s > 0.0f ? s : 1.0f;
}

Vector2 Canvas::screenSize() const {
    if (const Camera* cam = drawingCamera()) {
        const Rect r = cam->pixelRect();
        return {r.width, r.height};
    }
    const Device& d = Device::current();
    return {static_cast<float>(d.screenWidth()), static_cast<float>(d.screenHeight())};
}

Camera* Canvas::drawingCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

UiRect& Canvas::uiRect() const {
    UiRect* rt = entity().getComponent<UiRect>();
    // Adds the missing component on demand, so even this const call can change the entity.
    return rt ? *rt : entity().addComponent<UiRect>();
}

Vector2 Canvas::worldToScreenPoint(Vector3 world) const {
    if (const Camera* cam = drawingCamera()) {
        const Vector3 s = cam->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

bool Canvas::screenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    if (const Camera* cam = drawingCamera()) {
        const Ray ray = cam->screenPointToRay(screen);
        origin = ray.origin;
        direction = ray.direction;
        return true;
    }
    origin = {screen.x, screen.y, -kOverlayRayDepth};
    direction = {0.0f, 0.0f, 1.0f};
    return true;
}

void Canvas::refreshLayout() {
    // A nested canvas is laid out by its root's layoutTree() like other elements, so it must not
    // resize itself to the screen.
    if (!isRootCanvas()) {
        return;
    }
    // Has to run before the sizing below, which reads the factor that apply() sets.
    if (const auto* scaler = entity().getComponent<CanvasScale>(); scaler && scaler->isActiveAndEnabled()) {
        scaler->apply(*this);
    }
    const Vector2 screen = screenSize();
    UiRect& rt = uiRect();
    rt.setAnchors({}, {});
    rt.setPivot({0.5f, 0.5f});
    // For an overlay on a 1920x1080 screen with factor 2, this gives 960x540 units, which the
    // local scale of 2 brings back to the full screen.
    rt.setSizeDelta(screen / scaleFactor_);
    if (const Camera* cam = drawingCamera()) {
        placeInFrontOf(*cam, screen);
    } else {
        // The overlay's world space is the screen in pixels, so drawing needs no projection at all.
        rt.setAnchoredPosition3D({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
        transform().setLocalRotation(Quaternion::identity());
        transform().setLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    }
    // layoutTree() starts at the children, so the root's own group is arranged here.
    if (auto* group = entity().getComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        group->arrange();
    }
    layoutTree(entity());
}

void Canvas::placeInFrontOf(const Camera& cam, Vector2 screen) {
    // Stand where the camera looks, facing it, scaled so the canvas just fills the view at that distance.
    const Transform& eye = cam.transform();
    const float viewHeight = cam.orthographic
                                 ? 2.0f * cam.orthographicSize
                                 : 2.0f * planeDistance * std::tan(cam.fieldOfView * 0.5f * math::kDeg2Rad);
    // World units per canvas unit: a view 10 units high over 1000 pixels with factor 2 gives 0.02,
    // and the canvas's 500 units then span exactly 10.
    const float unit = viewHeight / screen.y * scaleFactor_;
    transform().setPositionAndRotation(eye.position() + eye.forward() * planeDistance, eye.rotation());
    transform().setLocalScale({unit, unit, unit});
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
    // The sort must be stable: canvases that tie on every key keep their order in UiSystem's list.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const Camera* ca = a->drawingCamera();
        const Camera* cb = b->drawingCamera();
        if ((ca != nullptr) != (cb != nullptr)) {
            return ca != nullptr;
        }
        // Equal depths fall through to the sorting order, even when the cameras differ.
        if (ca && cb && ca->depth != cb->depth) {
            return ca->depth < cb->depth;
        }
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

bool Canvas::isRootCanvas() const {
    // Checks only that an ancestor has a Canvas, not that it is enabled.
    for (const Entity* o = entity().parent(); o; o = o->parent()) {
        if (o->getComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

void Canvas::visitGraphics(const std::function<void(Graphic&, const GraphicContext&)>& fn) const {
    GraphicContext root;
    // Seeds the walk with the full world matrix, so each child only has to multiply in its local
    // one.
    root.localToWorld = transform().localToWorldMatrix();
    visitTree(entity(), root, UiSystem::current().nodes(), fn);
}

void Canvas::Awake() {
    uiRect();
}

void Canvas::OnEnable() {
    UiSystem::current().addCanvas(*this);
    refreshLayout();
}

void Canvas::OnDisable() {
    UiSystem::current().removeCanvas(*this);
}

} // namespace engine
