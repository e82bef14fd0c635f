#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/RenderBackend.h"

#include <memory>

namespace engine {

class Engine;
class Renderer;

/// Adds the modules every game frame runs through, in frame order: input, audio on `audio`, the
/// renderer drawing through `backend` (the null renderer when there is none) and the UI over every
/// camera. With no arguments this is the headless set-up. A window, when wanted, goes in first.
Renderer& addStandardModules(Engine& eng, std::unique_ptr<RenderBackend> backend = nullptr,
                             AudioBackend audio = AudioBackend::Null);

} // namespace engine
