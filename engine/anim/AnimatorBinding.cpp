/*
 * Turns the curves of a controller's clips into a flat list of channels, then mixes sampled values
 * through them. Curves from different clips that drive the same value on the same path share one
 * channel, which is what lets their states blend. After bind, each layer runs beginLayer, sample
 * for its playing clips and endLayer, from the lowest layer up, since each endLayer blends over
 * the result left by the one before. apply then writes the results to the objects and marks them
 * used up.
 */
#include "engine/anim/AnimatorBinding.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorWarnings.h"
#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"

#include <string>

namespace engine {

namespace {
Vector4 fromQuaternion(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

// Normalizes because weighted sums and averages of quaternions are not unit length.
Quaternion toQuaternion(const Vector4& v) {
    return Quaternion{v.x, v.y, v.z, v.w}.normalized();
}

Vector4 lerp(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}

} // namespace

void AnimatorBinding::bind(Entity& root, const AnimatorController& controller, AnimatorWarnings& warnings) {
    clear();
    for (const auto& clip : controller.clips()) {
        // Keyed by clip address, so sample must be given the same clip objects the controller
        // lists. Entries go in as transform curves, then float curves, and sample walks them in
        // that order; a missing target still takes a slot (-1) to keep the two aligned.
        std::vector<int>& map = curveChannels_[clip.get()];
        for (const auto& c : clip->transformCurves()) {
            map.push_back(channelFor(root, c.path, kindOf(c.property), {}, nullptr, *clip, warnings));
        }
        for (const auto& c : clip->floatCurves()) {
            map.push_back(channelFor(root, c.path, Kind::Float, c.property, &c.setter, *clip, warnings));
        }
    }
    bound_ = true;
}

// The maps hold indices into channels_, so all three are emptied together.
void AnimatorBinding::clear() {
    channels_.clear();
    channelIndex_.clear();
    curveChannels_.clear();
    bound_ = false;
}

// Resets only the per-layer sums; result and hasResult stay, as they carry the layers below.
void AnimatorBinding::beginLayer() {
    for (Channel& c : channels_) {
        c.layerSum = {};
        c.layerWeight = 0.0f;
    }
}

// A clip that was not bound, or a weight of zero or less, adds nothing.
void AnimatorBinding::sample(const AnimationClip& clip, float time, float weight) {
    const auto found = curveChannels_.find(&clip);
    if (found == curveChannels_.end() || weight <= 0.0f) {
        return;
    }
    const std::vector<int>& map = found->second;
    std::size_t i = 0;
    for (const auto& curve : clip.transformCurves()) {
        const int ch = map[i++];
        if (ch < 0) {
            continue;
        }
        Channel& c = channels_[static_cast<std::size_t>(ch)];
        const Vector3 v = curve.evaluate(time);
        // Euler angles are converted before mixing, so states blend as rotations rather than angle
        // by angle.
        add(c,
            c.kind == Kind::Rotation ? fromQuaternion(Quaternion::euler(v)) : Vector4::fromVector3(v, 0.0f),
            weight);
    }
    for (const auto& curve : clip.floatCurves()) {
        const int ch = map[i++];
        if (ch >= 0) {
            add(channels_[static_cast<std::size_t>(ch)],
                Vector4{curve.curve.evaluate(time), 0.0f, 0.0f, 0.0f}, weight);
        }
    }
}

// Dividing by the summed weight gives the average of the states that animate the channel. With x
// of 4 at weight 0.25 and 8 at 0.75 the value is 7; a lone state at 0.5 still gives its full
// value. A layerWeight of 0.5 over a result of 3 then gives 5.
void AnimatorBinding::endLayer(float layerWeight) {
    for (Channel& c : channels_) {
        if (c.layerWeight <= 0.0f) {
            continue;
        }
        // States that do not animate this channel leave it to the ones that do.
        Vector4 value = c.layerSum / c.layerWeight;
        if (!c.hasResult) {
            // Nothing below this layer: blend over the value the object holds (floats cannot be read back).
            c.result = c.kind == Kind::Float ? value : current(c);
            c.hasResult = true;
        }
        if (c.kind == Kind::Rotation) {
            c.result =
                fromQuaternion(Quaternion::slerp(toQuaternion(c.result), toQuaternion(value), layerWeight));
        } else {
            c.result = lerp(c.result, value, layerWeight);
        }
    }
}

void AnimatorBinding::apply() {
    for (Channel& c : channels_) {
        if (!c.hasResult) {
            continue;
        }
        // Cleared here and not in beginLayer, because results must last from layer to layer; the
        // next frame then starts again from the object's value.
        c.hasResult = false;
        Entity* go = c.target.get();
        if (!go) {
            continue;
        }
        Transform& t = go->transform();
        switch (c.kind) {
        case Kind::Position:
            t.setLocalPosition(c.result.xyz());
            break;
        case Kind::Rotation:
            t.setLocalRotation(toQuaternion(c.result));
            break;
        case Kind::Scale:
            t.setLocalScale(c.result.xyz());
            break;
        case Kind::Float:
            c.setter(*go, c.result.x);
            break;
        }
    }
}

int AnimatorBinding::channelFor(Entity& root, const std::string& path, Kind kind, const std::string& property,
                                const AnimationClip::FloatSetter* setter, const AnimationClip& clip,
                                AnimatorWarnings& warnings) {
    // One key per path, kind and float property: a rotation curve on "Arm" gives "Arm", a newline
    // and "1". For floats sharing a key, the setter of the first curve is kept.
    const std::string key = path + '\n' + std::to_string(static_cast<int>(kind)) + property;
    if (const auto found = channelIndex_.find(key); found != channelIndex_.end()) {
        return found->second;
    }
    // An empty path means the animator's own object.
    Entity* target = path.empty() ? &root : root.findChild(path);
    int index = -1;
    if (target) {
        Channel c;
        c.target = target;
        c.kind = kind;
        if (setter) {
            c.setter = *setter;
        }
        channels_.push_back(std::move(c));
        index = static_cast<int>(channels_.size()) - 1;
    } else {
        warnings.warn("path:" + path, "Animator on '" + root.name() + "': clip '" + clip.name() +
                                          "' animates '" + path + "', which does not exist");
    }
    // Failures are stored too, as -1, so later curves with the same key skip the search.
    channelIndex_.emplace(key, index);
    return index;
}

void AnimatorBinding::add(Channel& c, Vector4 value, float weight) {
    // q and -q are one rotation; keep every sample on the first one's side so the mix does not cancel out.
    if (c.kind == Kind::Rotation && c.layerWeight > 0.0f && Vector4::dot(c.layerSum, value) < 0.0f) {
        value = value * -1.0f;
    }
    // The weight is summed beside the value so that endLayer can divide it out again.
    c.layerSum += value * weight;
    c.layerWeight += weight;
}

AnimatorBinding::Kind AnimatorBinding::kindOf(AnimationClip::TransformProperty property) {
    switch (property) {
    case AnimationClip::TransformProperty::LocalPosition:
        return Kind::Position;
    case AnimationClip::TransformProperty::LocalEulerAngles:
        return Kind::Rotation;
    case AnimationClip::TransformProperty::LocalScale:
        return Kind::Scale;
    }
    return Kind::Position;
}

// Reads the object's present value as the base for the first layer that touches it. A null target
// gives zeros, which apply never writes.
Vector4 AnimatorBinding::current(const Channel& c) {
    const Entity* go = c.target.get();
    if (!go) {
        return {};
    }
    const Transform& t = go->transform();
    switch (c.kind) {
    case Kind::Position:
        return Vector4::fromVector3(t.localPosition(), 0.0f);
    case Kind::Rotation:
        return fromQuaternion(t.localRotation());
    case Kind::Scale:
        return Vector4::fromVector3(t.localScale(), 0.0f);
    case Kind::Float:
        break;
    }
    return {};
}

} // namespace engine
