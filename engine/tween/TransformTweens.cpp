/*
 * Builds the tweens that move, turn, scale, punch and shake a transform. The public functions
 * mostly pick a space and an axis, then pass to shared helpers that wrap the transform in a getter
 * and a setter and tie the tween to its entity. Punches and shakes first build a path, a function
 * from progress to an offset, which `OffsetTween` applies to the value it read at its beginning.
 * The lambdas keep a raw pointer to the transform, so it must stay alive and in place for as long
 * as its tweens are stepped.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine::tweens {

namespace {

// Scale counts as a space so that `vector`, `axis` and `offsetVector` serve positions and scale
// alike.
enum class Space { World, Local, Scale };

Vector3 read(const Transform& t, Space space) {
    switch (space) {
    case Space::World:
        return t.position();
    case Space::Local:
        return t.localPosition();
    case Space::Scale:
        return t.localScale();
    }
    // Reached only for a value outside the enumerators; it keeps each path returning something.
    return {};
}

void write(Transform& t, Space space, const Vector3& v) {
    switch (space) {
    case Space::World:
        t.setPosition(v);
        break;
    case Space::Local:
        t.setLocalPosition(v);
        break;
    case Space::Scale:
        t.setLocalScale(v);
        break;
    }
}

// The target is the entity rather than the transform, so position, rotation and scale tweens of
// one object share the same target.
TweenHandle tied(Transform& t, TweenHandle h) {
    h.target(&t.entity());
    return h;
}

TweenHandle vector(Transform& t, Space space, Vector3 end, float duration) {
    // The lambdas run after this call has returned, so they copy the address instead of relying on
    // anything local.
    Transform* tp = &t;
    return tied(t, to<Vector3>([tp, space] { return read(*tp, space); },
                               [tp, space](const Vector3& v) { write(*tp, space, v); }, end, duration));
}

// One axis only, so other tweens and code can move the other two at the same time.
TweenHandle axis(Transform& t, Space space, int index, float end, float duration) {
    Transform* tp = &t;
    return tied(t, to<float>([tp, space, index] { return read(*tp, space)[index]; },
                             [tp, space, index](const float& v) {
                                 // The vector is read afresh at each write. One kept from the
                                 // start would push the other two axes back to old values on each
                                 // step.
                                 Vector3 p = read(*tp, space);
                                 p[index] = v;
                                 write(*tp, space, p);
                             },
                             end, duration));
}

// The two paths can turn opposite ways. From a read angle of 350 to an end of 10, the unwrapped
// one runs down through 340 degrees, while the shortest one turns 20 degrees forwards.
TweenHandle eulerRotation(Transform& t, bool local, Vector3 endEuler, float duration, RotationPath path) {
    Transform* tp = &t;
    if (path == RotationPath::Unwrapped) {
        return tied(t, to<Vector3>([tp, local] { return local ? tp->localEulerAngles() : tp->eulerAngles(); },
                                   [tp, local](const Vector3& e) {
                                       if (local) {
                                           tp->setLocalEulerAngles(e);
                                       } else {
                                           tp->setEulerAngles(e);
                                       }
                                   },
                                   endEuler, duration));
    }
    // Converting the end angles to a quaternion keeps only the orientation they describe, which is
    // why whole turns disappear on this path.
    return tied(t, to<Quaternion>([tp, local] { return local ? tp->localRotation() : tp->rotation(); },
                                  [tp, local](const Quaternion& q) {
                                      if (local) {
                                          tp->setLocalRotation(q);
                                      } else {
                                          tp->setRotation(q);
                                      }
                                  },
                                  Quaternion::euler(endEuler), duration));
}

// A sine wave under a straight decay. With vibrato 10 and duration 1 there are 20 half swings: at
// u = 0.025 the wave peaks and gives 0.975 of `punch`, and at u = 0.075 it is at -1, which with
// elasticity 0.5 gives about -0.46. The floor of one half swing keeps a short or slow punch going
// out and back once.
OffsetTween<Vector3>::Path punchPath(Vector3 punch, float duration, int vibrato, float elasticity) {
    // Whole half swings, so the wave is back at zero when the decay reaches zero.
    const float halfSwings = std::max(1.0f, std::round(2.0f * static_cast<float>(vibrato) * duration));
    const float back = math::clamp01(elasticity);
    return [punch, halfSwings, back](float u) {
        float wave = std::sin(math::kPi * halfSwings * u);
        // Only the swings behind the start are reduced. At elasticity 0 the value touches the
        // start and goes out again on the same side.
        if (wave < 0.0f) {
            wave *= back;
        }
        return punch * (wave * (1.0f - u));
    };
}

// A uniform height plus a uniform angle around the axis spreads directions evenly over the unit
// sphere. The max keeps rounding from handing sqrt a negative number.
Vector3 randomDirection(Random& rng) {
    const float z = rng.range(-1.0f, 1.0f);
    const float around = rng.range(0.0f, 2.0f * math::kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(around), r * std::sin(around), z};
}

// Roughly back where the last swing came from, turned up to `randomness` degrees about a random axis.
Vector3 nextDirection(Vector3 last, float randomness, Random& rng) {
    const Vector3 back = -last;
    // The cross product gives an axis at right angles to `back`, so the angle drawn below is
    // exactly how far the direction tilts, and its length stays the same. Randomness 0 reverses
    // the swing straight.
    Vector3 axis = Vector3::cross(back, randomDirection(rng)).normalized();
    // A random direction parallel to `back` has no cross product to normalize, so the up vector
    // takes its place.
    if (axis == Vector3::zero()) {
        axis = Vector3::cross(back, Vector3::up()).normalized();
    }
    return Quaternion::angleAxis(rng.range(-randomness, randomness), axis) * back;
}

OffsetTween<Vector3>::Path shakePath(float duration, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    // Vibrato 10 over 0.5 seconds gives 5 segments and 6 points, of which points 1 to 4 are
    // random. At least two segments are needed for there to be a point between the fixed ends.
    const int segments = std::max(2, math::roundToInt(static_cast<float>(vibrato) * duration));
    // The first and last points stay at zero: the shake leaves from the start and comes back to it.
    std::vector<Vector3> points(static_cast<std::size_t>(segments) + 1, Vector3::zero());
    // All draws happen here, while the path is built, so looping the tween replays the same shake.
    // The generator is shared: changing the number or order of draws changes what later users get
    // in a seeded run.
    Random& rng = Random::global();
    Vector3 direction = randomDirection(rng);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            direction = nextDirection(direction, randomness, rng);
        }
        // With 5 segments the fade runs 0.8, 0.6, 0.4, 0.2 over the inner points.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        // Strength multiplies each component, so an axis with strength 0 stays still.
        points[static_cast<std::size_t>(i)] = Vector3::scale(direction, strength) * fade;
    }
    return [points = std::move(points), segments](float u) {
        const float x = u * static_cast<float>(segments);
        // With 5 segments, u = 0.5 gives x = 2.5, halfway between points 2 and 3. Progress just
        // below 1 can round to 1.0f, making x equal `segments`; the clamp then keeps `at + 1`
        // inside the array and the fraction of 1 lands on the last point.
        const int i = std::clamp(static_cast<int>(x), 0, segments - 1);
        const auto at = static_cast<std::size_t>(i);
        return Vector3::lerpUnclamped(points[at], points[at + 1], x - static_cast<float>(i));
    };
}

// Callers name T, since it can't be deduced from a lambda passed as a std::function. `Path` is the
// same type for both kinds of `OffsetTween`, so one path builder serves vectors and rotations.
template <class T>
TweenHandle offset(Transform& t, std::function<T()> get, std::function<void(const T&)> set,
                   OffsetTween<Vector3>::Path path, float duration) {
    // The path already carries its own shape; easing it again would bunch the swings.
    TweenHandle h = TweenManager::current().add(
        std::make_unique<OffsetTween<T>>(std::move(get), std::move(set), std::move(path), duration));
    h.ease(Ease::Linear);
    return tied(t, h);
}

TweenHandle offsetVector(Transform& t, Space space, OffsetTween<Vector3>::Path path, float duration) {
    Transform* tp = &t;
    return offset<Vector3>(
        t, [tp, space] { return read(*tp, space); }, [tp, space](const Vector3& v) { write(*tp, space, v); },
        std::move(path), duration);
}

// The offset vector is read as Euler degrees here and multiplied on the right of the start
// rotation, which turns the object about its own axes.
TweenHandle offsetRotation(Transform& t, OffsetTween<Vector3>::Path path, float duration) {
    Transform* tp = &t;
    return offset<Quaternion>(
        t, [tp] { return tp->localRotation(); }, [tp](const Quaternion& q) { tp->setLocalRotation(q); },
        std::move(path), duration);
}

} // namespace

TweenHandle move(Transform& t, Vector3 end, float duration) {
    return vector(t, Space::World, end, duration);
}

TweenHandle moveX(Transform& t, float end, float duration) {
    return axis(t, Space::World, 0, end, duration);
}

TweenHandle moveY(Transform& t, float end, float duration) {
    return axis(t, Space::World, 1, end, duration);
}

TweenHandle moveZ(Transform& t, float end, float duration) {
    return axis(t, Space::World, 2, end, duration);
}

TweenHandle moveBy(Transform& t, Vector3 delta, float duration) {
    // The delta is passed as the end value; `relative()` makes it count from where the tween
    // starts.
    return vector(t, Space::World, delta, duration).relative();
}

TweenHandle localMove(Transform& t, Vector3 end, float duration) {
    return vector(t, Space::Local, end, duration);
}

TweenHandle localMoveX(Transform& t, float end, float duration) {
    return axis(t, Space::Local, 0, end, duration);
}

TweenHandle localMoveY(Transform& t, float end, float duration) {
    return axis(t, Space::Local, 1, end, duration);
}

TweenHandle localMoveZ(Transform& t, float end, float duration) {
    return axis(t, Space::Local, 2, end, duration);
}

TweenHandle localMoveBy(Transform& t, Vector3 delta, float duration) {
    return vector(t, Space::Local, delta, duration).relative();
}

TweenHandle rotate(Transform& t, Vector3 endEuler, float duration, RotationPath path) {
    return eulerRotation(t, false, endEuler, duration, path);
}

// There is no path choice here, because a quaternion holds an orientation and no count of turns.
TweenHandle rotateTo(Transform& t, Quaternion end, float duration) {
    Transform* tp = &t;
    return tied(t, to<Quaternion>([tp] { return tp->rotation(); },
                                  [tp](const Quaternion& q) { tp->setRotation(q); }, end, duration));
}

TweenHandle localRotate(Transform& t, Vector3 endEuler, float duration, RotationPath path) {
    return eulerRotation(t, true, endEuler, duration, path);
}

TweenHandle localRotateTo(Transform& t, Quaternion end, float duration) {
    Transform* tp = &t;
    return tied(t, to<Quaternion>([tp] { return tp->localRotation(); },
                                  [tp](const Quaternion& q) { tp->setLocalRotation(q); }, end, duration));
}

TweenHandle localRotateBy(Transform& t, Vector3 eulerDelta, float duration) {
    // The angles run from zero to the delta as plain numbers and turn the rotation read at the start, so
    // whole turns survive instead of folding back to the shortest way.
    Transform* tp = &t;
    // The getter and the setter are separate function objects, so the start rotation sits in
    // shared storage that one fills and the other reads. The getter has to run before the first
    // write. For a delta of (0, 720, 0), halfway through the eased progress the setter applies (0,
    // 360, 0) to that start.
    auto start = std::make_shared<Quaternion>();
    return tied(t, to<Vector3>(
                       [tp, start] {
                           *start = tp->localRotation();
                           return Vector3::zero();
                       },
                       [tp, start](const Vector3& e) { tp->setLocalRotation(*start * Quaternion::euler(e)); },
                       eulerDelta, duration));
}

TweenHandle scale(Transform& t, Vector3 end, float duration) {
    return vector(t, Space::Scale, end, duration);
}

TweenHandle scale(Transform& t, float end, float duration) {
    // An uneven scale ends even: (1, 2, 1) scaled to 3 finishes at (3, 3, 3), each axis covering
    // its own distance.
    return vector(t, Space::Scale, Vector3::one() * end, duration);
}

TweenHandle scaleX(Transform& t, float end, float duration) {
    return axis(t, Space::Scale, 0, end, duration);
}

TweenHandle scaleY(Transform& t, float end, float duration) {
    return axis(t, Space::Scale, 1, end, duration);
}

TweenHandle scaleZ(Transform& t, float end, float duration) {
    return axis(t, Space::Scale, 2, end, duration);
}

// Working in local space lets a moving parent carry the object during the punch. Each step writes
// the start value plus the offset, so a local position set by other code meanwhile is overwritten.
TweenHandle punchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return offsetVector(t, Space::Local, punchPath(punch, duration, vibrato, elasticity), duration);
}

TweenHandle punchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return offsetRotation(t, punchPath(punch, duration, vibrato, elasticity), duration);
}

// The punch is added to the scale, not multiplied: 0.5 on a scale of 1 peaks just under 1.5.
TweenHandle punchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return offsetVector(t, Space::Scale, punchPath(punch, duration, vibrato, elasticity), duration);
}

TweenHandle shakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    return offsetVector(t, Space::Local, shakePath(duration, strength, vibrato, randomness, fadeOut),
                        duration);
}

// Strength is in degrees here, since the path's offsets become Euler angles.
TweenHandle shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    return offsetRotation(t, shakePath(duration, strength, vibrato, randomness, fadeOut), duration);
}

// Strength is added to the scale as well, so 0.2 on a scale of 1 stays between 0.8 and 1.2.
TweenHandle shakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    return offsetVector(t, Space::Scale, shakePath(duration, strength, vibrato, randomness, fadeOut),
                        duration);
}

} // namespace engine::tweens
