/*
 * Builds tweens for UI components by pairing a getter and a setter on the component with an end
 * value and a duration. Going through the components' own setters, where they are used, keeps
 * their side effects: a rect re-places its transform and makes cached sizes stale when its size
 * delta changes. The lambdas hold a plain pointer, so the component must stay alive for as long as
 * the tween calls them.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Entity.h"
#include "engine/tween/TextTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

#include <utility>

namespace engine::tweens {

namespace {
// The target is the object, not the component, so tweens on different components of one object
// share it.
TweenHandle tied(const Component& c, TweenHandle h) {
    h.target(&c.entity());
    return h;
}
} // namespace

TweenHandle anchorPos(UiRect& rt, Vector2 end, float duration) {
    UiRect* p = &rt;
    return tied(rt, to<Vector2>([p] { return p->anchoredPosition(); },
                                [p](const Vector2& v) { p->setAnchoredPosition(v); }, end, duration));
}

TweenHandle anchorPos3D(UiRect& rt, Vector3 end, float duration) {
    UiRect* p = &rt;
    // x and y are anchored values, while z is the transform's local z.
    return tied(rt, to<Vector3>([p] { return p->anchoredPosition3D(); },
                                [p](const Vector3& v) { p->setAnchoredPosition3D(v); }, end, duration));
}

TweenHandle anchorPosX(UiRect& rt, float end, float duration) {
    UiRect* p = &rt;
    return tied(rt, to<float>([p] { return p->anchoredPosition().x; },
                              [p](const float& x) {
                                  // Reads y afresh on each step, so a tween on the other axis can
                                  // run at the same time; a tween of the whole position would
                                  // write both.
                                  p->setAnchoredPosition({x, p->anchoredPosition().y});
                              },
                              end, duration));
}

TweenHandle anchorPosY(UiRect& rt, float end, float duration) {
    UiRect* p = &rt;
    return tied(rt, to<float>([p] { return p->anchoredPosition().y; },
                              [p](const float& y) {
                                  p->setAnchoredPosition({p->anchoredPosition().x, y});
                              },
                              end, duration));
}

TweenHandle sizeDelta(UiRect& rt, Vector2 end, float duration) {
    UiRect* p = &rt;
    // The end is a size delta, not a size: stretched over a parent 800 wide, -20 gives a width of
    // 780.
    return tied(rt, to<Vector2>([p] { return p->sizeDelta(); }, [p](const Vector2& v) { p->setSizeDelta(v); },
                                end, duration));
}

TweenHandle fade(Graphic& g, float endAlpha, float duration) {
    Graphic* p = &g;
    return tied(g, to<float>([p] { return p->alpha(); }, [p](const float& a) { p->setAlpha(a); }, endAlpha,
                             duration));
}

TweenHandle color(Graphic& g, Color end, float duration) {
    Graphic* p = &g;
    // Replaces the whole colour, alpha included, on each step.
    return tied(g, to<Color>([p] { return p->color; }, [p](const Color& c) { p->color = c; }, end, duration));
}

TweenHandle fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* p = &group;
    return tied(group, to<float>([p] { return p->alpha; }, [p](const float& a) { p->alpha = a; }, endAlpha,
                                 duration));
}

TweenHandle fillAmount(UiImage& image, float end, float duration) {
    UiImage* p = &image;
    // Writes the amount as given; nothing is clamped at this point.
    return tied(image, to<float>([p] { return p->fillAmount; }, [p](const float& f) { p->fillAmount = f; },
                                 end, duration));
}

TweenHandle sliderValue(Slider& slider, float end, float duration) {
    Slider* p = &slider;
    return tied(slider, to<float>([p] { return p->value(); }, [p](const float& v) { p->setValue(v); }, end,
                                  duration));
}

TweenHandle typeText(Text& text, std::string end, float duration, TypedTextOptions options) {
    Text* p = &text;
    // Qualified because the parameter named text hides the function of that name.
    return tied(text, tweens::text([p] { return p->text(); }, [p](const std::string& s) { p->setText(s); },
                                   std::move(end), duration, std::move(options)));
}

TweenHandle numberText(Text& text, int from, int to, float duration, std::function<std::string(int)> format) {
    Text* p = &text;
    // Takes no getter: counting starts at from, whatever the text shows now.
    return tied(text, tweens::numberText([p](const std::string& s) { p->setText(s); }, from, to, duration,
                                         std::move(format)));
}

} // namespace engine::tweens
