#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A timeline of tweens, intervals and callbacks that plays as one tween. It drives the tweens inside it
/// (each reads its start values when the play head first reaches it), so they are not stepped on their
/// own. Its loops restart or yoyo the whole timeline; its easing (linear unless set) bends the time of
/// the whole timeline. Callbacks fire when the play head passes them going forwards. Add items before
/// the sequence starts, and set a tween's options before adding it: its place is fixed when it is added.
class Sequence : public Tween {
public:
    Sequence();
    ~Sequence() override;

    /// Adds `tween` after everything added so far.
    void append(std::unique_ptr<Tween> tween);
    /// Adds `tween` at the start of the item appended or inserted last, so both run together.
    void join(std::unique_ptr<Tween> tween);
    /// Adds `tween` at `time` seconds into the timeline.
    void insert(double time, std::unique_ptr<Tween> tween);
    /// Adds `seconds` of nothing at the end.
    void appendInterval(float seconds);
    /// Adds `seconds` of nothing at the start, moving everything later.
    void prependInterval(float seconds);
    /// Adds a callback at the end of the timeline so far.
    void appendCallback(std::function<void()> fn);
    /// Adds a callback at `time` seconds into the timeline.
    void insertCallback(double time, std::function<void()> fn);

protected:
    void render(double progress, int loop) override;
    void ended(bool notify) override;

private:
    struct Item {
        double start = 0.0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
    };

    void place(Item item);
    bool current(unsigned long long pass) const;
    void moveTo(double position, unsigned long long pass);
    void beginPass(int loop, unsigned long long pass);
    double passEnd(int loop) const;

    std::vector<Item> items_;
    double end_ = 0.0;
    double lastStart_ = 0.0;
    double cursor_;
    int loop_ = 0;
    unsigned long long renders_ = 0;
};

} // namespace engine
