/*
 * Makes each car surface's material on first request and hands out that same object from then on.
 * The function-local statics keep one reference for the rest of the run, so a change made through
 * any returned pointer shows on everything drawn with that material. Two helpers supply the common
 * settings for lit surfaces and for particles.
 */
#include "game/scenes/cars/CarMaterials.h"

#include "engine/render/ProceduralTextures.h"

namespace game {

namespace {

// Dark blue-grey, a little more than half see-through.
constexpr engine::Color kGlassTint = engine::Color::fromRgba8(34, 46, 62, 140);

std::shared_ptr<engine::Material> lit(float glossiness) {
    auto m = std::make_shared<engine::Material>(engine::Material::Shader::Lit);
    m->setFloat("_Glossiness", glossiness);
    return m;
}

// Dust, smoke and flames share the soft dot and differ only in how they blend with what lies
// behind.
std::shared_ptr<engine::Material> particles(engine::Material::Blend blend) {
    auto m = std::make_shared<engine::Material>(engine::Material::Shader::Particle);
    m->setMainTexture(engine::ProceduralTextures::softDot());
    m->setBlend(blend);
    m->setDoubleSided(true);
    return m;
}

} // namespace

std::shared_ptr<engine::Material> CarMaterials::paint() {
    static const auto m = lit(0.85f);
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::chrome() {
    static const auto m = lit(0.95f);
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::decal() {
    static const auto m = lit(0.6f);
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::glass() {
    // The lambda finishes the tint and blend inside the static's initialiser, so they are set
    // once, before any caller sees the material.
    static const auto m = [] {
        auto g = lit(0.9f);
        g->setColor(kGlassTint);
        g->setBlend(engine::Material::Blend::Alpha);
        return g;
    }();
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::lamp() {
    static const auto m = std::make_shared<engine::Material>(engine::Material::Shader::Unlit);
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::wheel() {
    static const auto m = lit(0.35f);
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::soot() {
    // The tint dims the body builder's fixed glass and lamp colours along with the paint.
    static const auto m = [] {
        // Almost no gloss, against 0.85 for intact paint.
        auto s = lit(0.05f);
        s->setColor(engine::Color::fromRgba8(112, 106, 100));
        return s;
    }();
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::puff() {
    static const auto m = particles(engine::Material::Blend::Alpha);
    return m;
}

std::shared_ptr<engine::Material> CarMaterials::flame() {
    static const auto m = particles(engine::Material::Blend::Additive);
    return m;
}

} // namespace game
