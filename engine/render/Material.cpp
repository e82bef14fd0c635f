/*
 * Hands out material ids, works out the default draw queue and keeps named shader properties in
 * two separate maps, so a float and a colour may share a name without clashing.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
std::uint64_t gNextMaterialId = 1;
}

Material::Material(Shader shader, Color color) : id_(gNextMaterialId++), shader_(shader), color_(color) {}

// A field added to the class must be listed here too, or copies and clones would quietly get its
// default value.
Material::Material(const Material& o)
    : id_(gNextMaterialId++), shader_(o.shader_), color_(o.color_), mainTexture_(o.mainTexture_),
      textureScale_(o.textureScale_), textureOffset_(o.textureOffset_), emission_(o.emission_),
      blend_(o.blend_), doubleSided_(o.doubleSided_), renderQueue_(o.renderQueue_), floats_(o.floats_),
      colors_(o.colors_) {}

int Material::renderQueue() const {
    // A negative value means no queue was set, so the result follows later changes of blend mode
    // until setRenderQueue stores 0 or more.
    if (renderQueue_ >= 0) {
        return renderQueue_;
    }
    return isTransparent() ? kQueueTransparent : kQueueOpaque;
}

float Material::getFloat(std::string_view name, float fallback) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::setFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

bool Material::hasFloat(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

Color Material::getColor(std::string_view name, Color fallback) const {
    const auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

void Material::setColor(std::string_view name, Color value) {
    colors_.insert_or_assign(std::string(name), value);
}

} // namespace engine
