#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TypedText.h"

#include <functional>
#include <string>

// Tweens of UI elements. Each is tied to the element's Entity, so killing by that object ends it and
// destroying the object ends it silently. Relative ends and `from` starts come from the handle's options.
namespace engine {
class CanvasGroup;
class Graphic;
class UiRect;
class Slider;
class Text;
class UiImage;
} // namespace engine

namespace engine::tweens {

/// Moves a rect transform's anchored position.
TweenHandle anchorPos(UiRect& rt, Vector2 end, float duration);
/// Moves the anchored position with its z.
TweenHandle anchorPos3D(UiRect& rt, Vector3 end, float duration);
/// Moves the anchored x only (the y keeps following whatever else moves it).
TweenHandle anchorPosX(UiRect& rt, float end, float duration);
/// Moves the anchored y only.
TweenHandle anchorPosY(UiRect& rt, float end, float duration);
/// Resizes a rect transform's size delta.
TweenHandle sizeDelta(UiRect& rt, Vector2 end, float duration);

/// Fades an image's or a text's alpha.
TweenHandle fade(Graphic& g, float endAlpha, float duration);
/// Blends an image's or a text's colour (alpha included).
TweenHandle color(Graphic& g, Color end, float duration);
/// Fades a canvas group, and with it everything below it.
TweenHandle fade(CanvasGroup& group, float endAlpha, float duration);
/// Fills or empties a filled image.
TweenHandle fillAmount(UiImage& image, float end, float duration);
/// Moves a slider's value (its listeners hear every step).
TweenHandle sliderValue(Slider& slider, float end, float duration);

/// Types `end` into a text over the text it holds when the tween begins (see `TypedText`); even pace.
TweenHandle typeText(Text& text, std::string end, float duration, TypedTextOptions options = {});
/// Counts a text from `from` to `to`, each value written through `format` (integer text unless given).
TweenHandle numberText(Text& text, int from, int to, float duration,
                       std::function<std::string(int)> format = {});

} // namespace engine::tweens
