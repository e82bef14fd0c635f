#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

// Tweens of a transform. Each is tied to the transform's Entity: killing by that object ends it, and
// destroying the object ends it silently.
namespace engine::tweens {

/// How an Euler rotation tween gets to its end angles.
enum class RotationPath {
    /// The shortest turn to the end orientation; 370 degrees is a 10-degree turn.
    Shortest,
    /// Each angle runs as a plain number, so 720 degrees spins twice.
    Unwrapped,
};

/// Moves to a world position.
TweenHandle move(Transform& t, Vector3 end, float duration);
/// Moves the world x only; the other axes keep following whatever else moves them.
TweenHandle moveX(Transform& t, float end, float duration);
/// Moves the world y only.
TweenHandle moveY(Transform& t, float end, float duration);
/// Moves the world z only.
TweenHandle moveZ(Transform& t, float end, float duration);
/// Moves by `delta` in world axes.
TweenHandle moveBy(Transform& t, Vector3 delta, float duration);
/// Moves to a position relative to the parent.
TweenHandle localMove(Transform& t, Vector3 end, float duration);
/// Moves the local x only.
TweenHandle localMoveX(Transform& t, float end, float duration);
/// Moves the local y only.
TweenHandle localMoveY(Transform& t, float end, float duration);
/// Moves the local z only.
TweenHandle localMoveZ(Transform& t, float end, float duration);
/// Moves by `delta` in the parent's axes.
TweenHandle localMoveBy(Transform& t, Vector3 delta, float duration);

/// Turns to world Euler angles (degrees).
TweenHandle rotate(Transform& t, Vector3 endEuler, float duration,
                   RotationPath path = RotationPath::Shortest);
/// Turns to a world rotation given as a quaternion (slerp).
TweenHandle rotateTo(Transform& t, Quaternion end, float duration);
/// Turns to Euler angles relative to the parent.
TweenHandle localRotate(Transform& t, Vector3 endEuler, float duration,
                        RotationPath path = RotationPath::Shortest);
/// Turns to a rotation relative to the parent given as a quaternion (slerp).
TweenHandle localRotateTo(Transform& t, Quaternion end, float duration);
/// Turns by Euler degrees in the object's own axes, any amount: (0, 720, 0) spins twice.
TweenHandle localRotateBy(Transform& t, Vector3 eulerDelta, float duration);

/// Scales the local scale to `end`.
TweenHandle scale(Transform& t, Vector3 end, float duration);
/// Scales every axis to `end`.
TweenHandle scale(Transform& t, float end, float duration);
/// Scales the local x only.
TweenHandle scaleX(Transform& t, float end, float duration);
/// Scales the local y only.
TweenHandle scaleY(Transform& t, float end, float duration);
/// Scales the local z only.
TweenHandle scaleZ(Transform& t, float end, float duration);

/// Kicks the local position towards `punch` and springs back: `vibrato` swings per second, each one
/// smaller; `elasticity` (0..1) is how far the swings pass back beyond the start. Ends exactly at the
/// start.
TweenHandle punchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
/// Punches the local rotation by Euler degrees in its own axes.
TweenHandle punchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
/// Punches the local scale.
TweenHandle punchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);

/// Shakes the local position up to `strength` per axis: `vibrato` direction changes per second, each
/// new direction within `randomness` degrees of straight back; with `fadeOut` the shake dies down. The
/// path comes from Random::global() when the tween is made, so a seeded run repeats. Ends exactly at the
/// start.
TweenHandle shakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
/// Shakes the local rotation by Euler degrees in its own axes.
TweenHandle shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
/// Shakes the local scale.
TweenHandle shakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);

} // namespace engine::tweens
