#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Owns and steps every tween that plays on its own, after Update, routines and delayed calls: scaled
/// tweens by the frame's scaled delta (frozen at time scale 0), unscaled ones by the real delta. Tweens
/// added while it steps start stepping next frame; ending tweens at any time is safe (ended ones are
/// dropped once the step is over). Every engine has one.
class TweenManager : public EngineModule {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The running engine's tween manager; asserts that there is one.
    static TweenManager& current();

    /// Takes a new tween and returns its handle.
    TweenHandle add(std::unique_ptr<Tween> tween);
    /// Ends every tween tied to `target` (jumping to their ends first when `complete` is set); returns
    /// how many. Tweens inside sequences follow their sequence instead.
    int kill(const Object* target, bool complete = false);
    /// Ends every tween.
    void killAll(bool complete = false);
    /// Live tweens this manager steps; a sequence counts once, whatever it holds.
    std::size_t count() const;

    /// Hands a tween that has not started over to a sequence.
    std::unique_ptr<Tween> take(Tween& tween);

    /// Steps every live tween: scaled ones by `dt`, unscaled ones by `unscaledDt`.
    void afterUpdate(float dt, float unscaledDt) override;

private:
    template <class Fn>
    void forEachAlive(Fn fn);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;
    bool stepping_ = false;
};

} // namespace engine
