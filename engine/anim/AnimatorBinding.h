#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AnimatorController;
class AnimatorWarnings;
class Entity;

/// Ties a controller's curves to one object tree and writes the blended pose. Each animated value is a
/// channel; states of a layer mix by weight, and each layer blends over the result of the layers below by
/// its weight. A channel no playing state animates keeps whatever value it has.
class AnimatorBinding {
public:
    /// Resolves every curve path of the controller's clips under `root`; missing objects are logged once.
    void bind(Entity& root, const AnimatorController& controller, AnimatorWarnings& warnings);
    /// Forgets the binding (the next bind starts afresh).
    void clear();
    bool bound() const { return bound_; }

    /// Starts collecting one layer's states.
    void beginLayer();
    /// Adds the clip's values at `time`, mixed in with `weight`.
    void sample(const AnimationClip& clip, float time, float weight);
    /// Blends the collected layer over the layers below with `layerWeight`.
    void endLayer(float layerWeight);
    /// Writes every channel some layer touched this frame.
    void apply();

private:
    enum class Kind { Position, Rotation, Scale, Float };
    struct Channel {
        Ref<Entity> target;
        Kind kind;
        AnimationClip::FloatSetter setter;
        Vector4 layerSum{};
        float layerWeight = 0.0f;
        Vector4 result{};
        bool hasResult = false;
    };

    int channelFor(Entity& root, const std::string& path, Kind kind, const std::string& property,
                   const AnimationClip::FloatSetter* setter, const AnimationClip& clip,
                   AnimatorWarnings& warnings);
    void add(Channel& c, Vector4 value, float weight);
    static Kind kindOf(AnimationClip::TransformProperty property);
    static Vector4 current(const Channel& c);

    std::vector<Channel> channels_;
    std::unordered_map<std::string, int> channelIndex_;
    // Per clip: channel of each transform curve, then of each float curve (-1 when its object is missing).
    std::unordered_map<const AnimationClip*, std::vector<int>> curveChannels_;
    bool bound_ = false;
};

} // namespace engine
