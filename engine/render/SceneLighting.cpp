/*
 * Takes a by-value snapshot of the current render settings and sun for the shaders. With no sun
 * the struct's defaults stand: black sunlight and no shadows. The shadow matrix is left at
 * identity here, so whoever draws the shadow map has to fill it in.
 */
#include "engine/render/SceneLighting.h"

namespace engine {

SceneLighting SceneLighting::current() {
    const RenderSettings& s = RenderSettings::current();
    SceneLighting l;
    if (const Light* sun = Light::sun()) {
        l.hasSun = true;
        l.sunDirection = sun->direction();
        l.sunColor = sun->color * sun->intensity;
        // Intensity is meant for the colour channels alone, so alpha is put back to one.
        l.sunColor.a = 1.0f;
        l.shadows = sun->shadows;
        l.shadowStrength = sun->shadowStrength;
    }
    const float ambient = s.ambientIntensity;
    l.ambientSky = s.ambientSkyColor * ambient;
    l.ambientEquator = s.ambientEquatorColor * ambient;
    l.ambientGround = s.ambientGroundColor * ambient;
    l.fog = s.fog;
    l.fogMode = s.fogMode;
    l.fogColor = s.fogColor;
    l.fogDensity = s.fogDensity;
    l.fogStart = s.fogStartDistance;
    l.fogEnd = s.fogEndDistance;
    // A borrowed pointer: the snapshot must not outlive the settings' hold on the sky material.
    l.skybox = s.skybox.get();
    return l;
}

} // namespace engine
