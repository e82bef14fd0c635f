#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/art/Shapes.h"

#include <functional>

namespace engine {

class Bitmap;

/// Paints shapes into a bitmap with anti-aliased edges and the usual touches of game UI art: gradients,
/// soft drop shadows, outlines, bevels and gloss. Coordinates are pixels, y down.
class Painter {
public:
    /// Colour at a pixel.
    using Paint = std::function<Color(Vector2)>;

    /// Paints into `target`.
    explicit Painter(Bitmap& target) : target_(target) {}

    /// One colour everywhere.
    static Paint solid(Color c);
    /// A blend from `a` at point `from` to `b` at point `to`, held beyond both.
    static Paint linear(Vector2 from, Color a, Vector2 to, Color b);
    /// A blend from `inner` at `centre` to `outer` at `radius` from it.
    static Paint radial(Vector2 centre, float radius, Color inner, Color outer);

    /// Fills a shape.
    void fill(const shapes::Sdf& shape, const Paint& paint);
    void fill(const shapes::Sdf& shape, Color c) { fill(shape, solid(c)); }
    /// A soft shadow of the shape, moved by `offset` and blurred over `blur` pixels.
    void shadow(const shapes::Sdf& shape, Vector2 offset, float blur, Color c);
    /// A line of `width` pixels along the shape's edge, inside it.
    void innerStroke(const shapes::Sdf& shape, float width, Color c);
    /// Light along the upper inside edge and shade along the lower one, over `width` pixels.
    void bevel(const shapes::Sdf& shape, float width, float light, float shade);
    /// A white sheen over the part of the shape above `bottom`, strongest at `top` (pixel rows).
    void gloss(const shapes::Sdf& shape, float top, float bottom, float alpha);
    /// Darkens the inside of the shape near its edge, as if it were sunk in.
    void innerShadow(const shapes::Sdf& shape, float width, float alpha);

private:
    template <class Fn>
    void forEachPixel(Fn fn);

    Bitmap& target_;
};

/// The colour made lighter (towards white) or darker (towards black) by `amount` (0..1).
Color lighter(Color c, float amount);
Color darker(Color c, float amount);
/// The colour with another alpha.
Color withAlpha(Color c, float alpha);

} // namespace engine
