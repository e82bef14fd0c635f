#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"

#include <functional>

#include <vector>

namespace engine {

class Graphic;
class UiRect;

/// The root of a UI tree: it sizes its rectangle to the screen (divided by the scale factor), lays out
/// its elements and is drawn and hit-tested as one layer. Screen-space overlay canvases cover
/// everything. Camera-space ones stand `planeDistance` in front of their world camera, fill its view,
/// and are drawn over that camera's picture, under later cameras and overlays; without a camera they
/// act as overlays.
class Canvas : public Component {
public:
    /// Where the canvas is drawn.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    /// Where the canvas is drawn.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Among canvases of the same kind, higher draws later (on top) and is hit first.
    int sortingOrder = 0;
    /// The camera a camera-space canvas belongs to.
    Ref<Camera> worldCamera;
    /// Distance of a camera-space canvas in front of its camera, in world units.
    float planeDistance = 100.0f;
    /// Snaps drawn vertices to whole pixels.
    bool pixelPerfect = false;

    /// Canvas units per screen pixel's inverse: a 1920-wide canvas on a 960-pixel screen has 0.5.
    float scaleFactor() const { return scaleFactor_; }
    /// Sets the scale factor (a canvas scaler does this every layout pass).
    void setScaleFactor(float s);
    /// Screen size in pixels that the canvas covers (a camera-space canvas: its camera's rectangle).
    Vector2 screenSize() const;
    /// The world camera when the canvas is camera-space and has one, else null (an overlay).
    Camera* drawingCamera() const;
    /// The canvas's own rect transform.
    UiRect& uiRect() const;

    /// Where a world point of this canvas lands on the screen, in pixels from the bottom-left.
    Vector2 worldToScreenPoint(Vector3 world) const;
    /// The world-space ray under a screen point (origin and unit direction); false when there is none.
    bool screenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;

    /// Sizes the canvas to the screen and lays out every element below it.
    void refreshLayout();
    /// Lays out every canvas now, e.g. before measuring elements that were just moved or resized.
    static void forceUpdateCanvases();
    /// The live root canvases in drawing order: camera-space ones first (by their camera's depth), then
    /// overlays; within each, by sorting order, then by when they were enabled. Hit tests walk this
    /// backwards.
    static std::vector<Canvas*> rootCanvases();
    /// True when no canvas sits above this one.
    bool isRootCanvas() const;
    /// What the elements above a graphic do to it.
    struct GraphicContext {
        /// Product of the canvas groups' alphas.
        float alpha = 1.0f;
        /// False when a canvas group lets pointers through.
        bool blocksRaycasts = true;
        /// Whether masks clip it, and to what screen rectangle.
        bool clipped = false;
        Rect clip;
        /// The element's local-to-world matrix.
        Matrix4x4 localToWorld = Matrix4x4::identity();
    };
    /// Calls `fn` for every enabled graphic of an active element below the canvas, in drawing order
    /// (parents before children, siblings in order), with what groups and masks above it do to it.
    void visitGraphics(const std::function<void(Graphic&, const GraphicContext&)>& fn) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void placeInFrontOf(const Camera& cam, Vector2 screen);

    float scaleFactor_ = 1.0f;
};

} // namespace engine
