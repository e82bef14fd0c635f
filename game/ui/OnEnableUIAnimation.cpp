/*
 * Plays a panel's element groups in when it is enabled and out again when it is closed. Both
 * directions go through restart, which stops a group's earlier routine and starts slide, grow or
 * fade if the group is switched on. Those routines move towards the values that record took at the
 * first opening, or away from them on closing, pairing element i of a list with entry i of its
 * values. The order of the Group enumerators matters throughout, since it indexes homes_, running_
 * and the settings tables.
 */
#include "game/ui/OnEnableUIAnimation.h"

#include "engine/core/Transform.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
constexpr std::size_t index(int g) {
    return static_cast<std::size_t>(g);
}
void stopTweens(const engine::Component* c) {
    engine::TweenManager::current().kill(&c->entity());
}
} // namespace

// An unset reference still gets a placeholder entry, because a skipped one would give each later
// element its neighbour's value. recorded_ keeps this to one run, which scales_ and colours_ need,
// being appended to without a clear.
void OnEnableUIAnimation::record() {
    // Left to Down must stay the first four enumerators, as homes_ has slots for just those.
    for (int g = 0; g < 4; ++g) {
        auto& list = rects(static_cast<Group>(g));
        homes_[index(g)].clear();
        for (const auto& rt : list) {
            homes_[index(g)].push_back(rt ? rt->anchoredPosition() : engine::Vector2{});
        }
    }
    for (const auto& go : _transform_scale) {
        scales_.push_back(go ? go->transform().localScale() : engine::Vector3::one());
    }
    for (const auto& img : _img_fade) {
        colours_.push_back(img ? img->color : engine::Color::white());
    }
    recorded_ = true;
}

void OnEnableUIAnimation::OnEnable() {
    // Taken once: a later opening that finds an element mid-flight still sends it to its true place.
    if (!recorded_) {
        record();
    }
    for (int g = 0; g < static_cast<int>(kGroups); ++g) {
        restart(static_cast<Group>(g), true);
    }
}

void OnEnableUIAnimation::_Disable(engine::Entity* go) {
    for (int g = 0; g < static_cast<int>(kGroups); ++g) {
        restart(static_cast<Group>(g), false);
    }
    // Switched off on its own clock, not when the last close ends, so a popup never lingers; in real
    // time like the slides, so a popup closed while the game is paused still goes.
    startRoutine(disableAfter(go, popupDisableTime));
}

void OnEnableUIAnimation::restart(Group g, bool opening) {
    if (!isOn(g)) {
        return;
    }
    // A reference into running_, so the handle stored below is the one the next call stops;
    // otherwise an opening and a closing could both drive the same elements.
    engine::RoutineHandle& h = running_[index(static_cast<int>(g))];
    stopRoutine(h);
    switch (g) {
    case Group::Scale:
        h = startRoutine(grow(opening));
        break;
    case Group::Fade:
        h = startRoutine(fade(opening));
        break;
    // The four sliding groups land here. A new group of another kind needs its own case, since
    // slide would index past the end of homes_.
    default:
        h = startRoutine(slide(g, opening));
        break;
    }
}

bool OnEnableUIAnimation::isOn(Group g) const {
    const std::array<bool, kGroups> on{_is_left, _is_right, _is_up, _is_down, _is_scale, _is_fade};
    return on[index(static_cast<int>(g))];
}

float OnEnableUIAnimation::delayOf(Group g) const {
    const std::array<float, kGroups> d{_left_delay, _right_delay, _up_delay,
                                       _down_delay, _scale_delay, _fade_delay};
    return d[index(static_cast<int>(g))];
}

engine::Ease OnEnableUIAnimation::easeOf(Group g) const {
    // Has no entry for Fade, so g must be Left to Scale; slide asks for the first four.
    const std::array<engine::Ease, 5> e{_ease_left, _ease_right, _ease_up, _ease_Down, _ease_Scale};
    return e[index(static_cast<int>(g))];
}

std::vector<engine::Ref<engine::UiRect>>& OnEnableUIAnimation::rects(Group g) {
    switch (g) {
    case Group::Left:
        return _rect_left;
    case Group::Right:
        return _rect_right;
    case Group::Up:
        return _rect_Up;
    default:
        return _rect_down;
    }
}

// The out position, used as the start of an opening and the end of a closing. With an offset of
// 50, a home of (100, 20) becomes (50, 20) for Left and (100, 70) for Up.
engine::Vector2 OnEnableUIAnimation::shifted(Group g, engine::Vector2 home) const {
    switch (g) {
    case Group::Left:
        return {home.x - _move_offset, home.y};
    case Group::Right:
        return {home.x + _move_offset, home.y};
    case Group::Up:
        return {home.x, home.y + _move_offset};
    default:
        return {home.x, home.y - _move_offset};
    }
}

engine::Routine OnEnableUIAnimation::slide(Group g, bool opening) {
    auto& list = rects(g);
    const auto& homes = homes_[index(static_cast<int>(g))];
    // An element added to the list after recording has no home and is left out.
    const std::size_t n = std::min(list.size(), homes.size());
    if (opening) {
        for (std::size_t i = 0; i < n; ++i) {
            if (list[i]) {
                // The old tween goes first, or it could move the element off its start position
                // again. The whole list is placed before the first wait, so later elements don't
                // sit at rest until their turn.
                stopTweens(list[i].get());
                list[i]->setAnchoredPosition(shifted(g, homes[i]));
            }
        }
        co_await engine::WaitForEndOfFrame{};
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i]) {
            stopTweens(list[i].get());
            const engine::Vector2 end = opening ? homes[i] : shifted(g, homes[i]);
            engine::tweens::anchorPos(*list[i], end, moveSpeed).ease(easeOf(g)).unscaled();
        }
        // Unset entries wait too and so keep their slot: with a delay of 0.1, element 3 starts
        // about 0.3 seconds after element 0.
        co_await engine::WaitForSecondsRealtime(delayOf(g));
    }
}

engine::Routine OnEnableUIAnimation::grow(bool opening) {
    const std::size_t n = std::min(_transform_scale.size(), scales_.size());
    if (opening) {
        for (const auto& go : _transform_scale) {
            if (go) {
                engine::TweenManager::current().kill(go.get());
                go->transform().setLocalScale(engine::Vector3::zero());
            }
        }
        co_await engine::WaitForEndOfFrame{};
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (engine::Entity* go = _transform_scale[i].get()) {
            engine::TweenManager::current().kill(go);
            // Closing skips the zeroing above, so an element shrinks from whatever scale it has
            // reached.
            const engine::Vector3 end = opening ? scales_[i] : engine::Vector3::zero();
            engine::tweens::scale(go->transform(), end, scaleSpeed).ease(_ease_Scale).unscaled();
        }
        co_await engine::WaitForSecondsRealtime(_scale_delay);
    }
}

engine::Routine OnEnableUIAnimation::fade(bool opening) {
    const std::size_t n = std::min(_img_fade.size(), colours_.size());
    if (opening) {
        for (const auto& img : _img_fade) {
            if (img) {
                stopTweens(img.get());
                img->setAlpha(0.0f);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (engine::UiImage* img = _img_fade[i].get()) {
            stopTweens(img);
            // Fading out follows game time, so a paused game holds a closing popup's fade.
            engine::TweenHandle t = engine::tweens::fade(*img, opening ? colours_[i].a : 0.0f, fadeSpeed);
            if (opening) {
                t.unscaled();
            }
        }
        // Real time in both directions, so closing fades still start one after another during a
        // pause, though each then holds its alpha.
        co_await engine::WaitForSecondsRealtime(_fade_delay);
    }
}

// Parameters are taken by value because the coroutine outlives the _Disable call that started it.
engine::Routine OnEnableUIAnimation::disableAfter(engine::Ref<engine::Entity> go, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    engine::setActive(go, false);
}

} // namespace game
