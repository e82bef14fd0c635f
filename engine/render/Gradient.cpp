/*
 * Blends colour and opacity keys by splitting them into four curves, one per channel. setKeys()
 * sorts the keys and rebuilds the curves together, and evaluate() reads just the curves, so the
 * two must stay in step.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(Color start, Color end) {
    setKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::setKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
    // A stable sort keeps keys with equal times in the order given. Sorting comes before the
    // curves are filled, so they get their keys in time order.
    std::stable_sort(colors_.begin(), colors_.end(),
                     [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(),
                     [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
    // One curve per channel does the blending between keys.
    std::vector<Curve::Key> r;
    std::vector<Curve::Key> g;
    std::vector<Curve::Key> b;
    std::vector<Curve::Key> a;
    for (const ColorKey& k : colors_) {
        r.push_back({k.time, k.color.r});
        g.push_back({k.time, k.color.g});
        b.push_back({k.time, k.color.b});
    }
    for (const AlphaKey& k : alphas_) {
        a.push_back({k.time, k.alpha});
    }
    red_ = Curve(std::move(r));
    green_ = Curve(std::move(g));
    blue_ = Curve(std::move(b));
    alpha_ = Curve(std::move(a));
}

Color Gradient::evaluate(float t) const {
    return {red_.evaluate(t), green_.evaluate(t), blue_.evaluate(t), alpha_.evaluate(t)};
}

} // namespace engine
