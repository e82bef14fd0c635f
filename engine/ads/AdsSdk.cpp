#include "engine/ads/AdsSdk.h"

#include "engine/core/Engine.h"

namespace engine {

// The SDK is one of the engine's modules, so it lives and dies with the engine that runs it.
AdsSdk* AdsSdk::current() {
    return Engine::exists() ? Engine::current().module<AdsSdk>() : nullptr;
}

} // namespace engine
