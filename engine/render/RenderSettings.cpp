/*
 * Holds the single set of settings that current() hands out by reference, and restores its
 * defaults on a class-state reset.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ClassState.h"

namespace engine {

namespace {
RenderSettings gSettings;
const bool kRegistered = (ClassState::registerReset([] { gSettings = RenderSettings{}; }), true);
} // namespace

RenderSettings& RenderSettings::current() {
    return gSettings;
}

} // namespace engine
