#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiNodeRegistry.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class UiRenderPass;

/// The UI's part of the frame: it feeds pointers from the input module (tests may feed the event system
/// directly) when input is polled, lays out every canvas after LateUpdate, and builds the draw list
/// when the renderer asks for it. The first canvas of an engine adds it when the app has not.
class UiSystem : public EngineModule {
public:
    /// Installs the shipped font as the default unless another one is set, and draws through the
    /// engine's renderer when it has one that draws.
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The running engine's UI system, added to it on first use.
    static UiSystem& current();

    /// Pointer and keyboard dispatch.
    EventSystem& events() { return events_; }
    /// The live graphics, groups and masks by object.
    UiNodeRegistry& nodes() { return nodes_; }

    /// Canvases register while enabled.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    /// The live canvases, in the order they were enabled.
    std::vector<Canvas*> canvases() const;

    /// Lays out every canvas and batches what they draw, once per frame however often it is asked.
    const UiDrawList& drawList();

    void pollInput() override;
    void afterLateUpdate() override;
    void sceneUnloading(Scene&) override;

private:
    void build();
    void addCanvasDraws(Canvas& canvas);

    EventSystem events_;
    UiNodeRegistry nodes_;
    std::vector<Ref<Canvas>> canvases_;
    UiDrawList list_;
    UiMesh scratch_;
    std::unique_ptr<UiRenderPass> pass_;
    long long builtFrame_ = -1;
    long long laidOutFrame_ = -1;
};

} // namespace engine
