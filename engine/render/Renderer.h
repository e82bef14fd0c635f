#pragma once

#include "engine/core/EngineModule.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/StaticBatcher.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;

/// The frame's drawing: in the render step it draws every enabled camera of the loaded scenes in depth
/// order through its back end, with the sun's shadow map, then hands out requested captures. With the
/// null back end it prepares nothing.
class Renderer : public EngineModule {
public:
    /// Figures of the last drawn frame.
    struct FrameStats {
        /// Cameras drawn, their draws kept and dropped, and the shadow casters drawn.
        int views = 0;
        int draws = 0;
        int culled = 0;
        int shadowDraws = 0;
        /// GPU draw calls, and merged static meshes held.
        int drawCalls = 0;
        std::size_t staticBatches = 0;
    };

    /// A renderer drawing through `backend` (the GL one, or NullRenderer headless).
    explicit Renderer(std::unique_ptr<RenderBackend> backend);

    /// Frame step 5: draws every camera, then hands out captures.
    void render() override;

    /// Culls, batches and sorts one camera's draws without drawing them: what each view of a frame
    /// starts with. The list lives until the next call.
    const DrawList& prepare(const Camera& camera);
    /// Calls `done` with the next drawn frame's pixels, or with an empty picture (logged) when the back
    /// end draws nothing.
    void captureFrame(std::function<void(const Image&)> done);
    /// Writes the next drawn frame to a PNG file; `done`, if given, learns whether it worked.
    void captureScreenshot(std::filesystem::path path, std::function<void(bool)> done = {});

    /// Figures of the last drawn frame.
    const FrameStats& stats() const { return stats_; }
    /// Where frames are drawn.
    const RenderBackend& backend() const { return *backend_; }
    /// Whether the running engine has a renderer whose back end draws: false headless, so work that
    /// only changes pictures can be left out.
    static bool drawsPictures();
    /// Draws `overlay` after every view and over every frame from now on, until it is removed.
    void addOverlay(RenderOverlay& overlay);
    void removeOverlay(RenderOverlay& overlay);

private:
    void collect(DrawList& out);
    void deliverCaptures();

    std::unique_ptr<RenderBackend> backend_;
    StaticBatcher batcher_;
    DrawList list_;
    DrawList shadowList_;
    std::vector<std::function<void(const Image&)>> captures_;
    std::vector<RenderOverlay*> overlays_;
    FrameStats stats_;
};

} // namespace engine
