/*
 * Registers input, audio, renderer and UI with the engine in that order, takes over the backend,
 * puts a NullRenderer in place of an empty one and returns the renderer.
 */
#include "engine/platform/StandardModules.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Renderer& addStandardModules(Engine& eng, std::unique_ptr<RenderBackend> backend, AudioBackend audio) {
    eng.addModule<Input>();
    eng.addModule<Audio>(audio);
    auto& renderer = eng.addModule<Renderer>(backend ? std::move(backend) : std::make_unique<NullRenderer>());
    eng.addModule<UiSystem>();
    return renderer;
}

} // namespace engine
