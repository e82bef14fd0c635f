#include "engine/tween/Sequence.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// A play head before the timeline, so the first move forwards passes callbacks placed at 0.
constexpr double kBeforeStart = -1.0;
} // namespace

Sequence::Sequence() : cursor_(kBeforeStart) {
    ease_ = Ease::Linear;
}

Sequence::~Sequence() = default;

void Sequence::append(std::unique_ptr<Tween> tween) {
    place(Item{end_, std::move(tween), {}});
}

void Sequence::join(std::unique_ptr<Tween> tween) {
    place(Item{lastStart_, std::move(tween), {}});
}

void Sequence::insert(double time, std::unique_ptr<Tween> tween) {
    place(Item{time, std::move(tween), {}});
}

void Sequence::appendInterval(float seconds) {
    ENGINE_ASSERT(!started(), "a sequence takes new items only before it starts");
    end_ += seconds;
    setDuration(static_cast<float>(end_));
}

void Sequence::prependInterval(float seconds) {
    ENGINE_ASSERT(!started(), "a sequence takes new items only before it starts");
    for (Item& item : items_) {
        item.start += seconds;
    }
    lastStart_ += seconds;
    end_ += seconds;
    setDuration(static_cast<float>(end_));
}

void Sequence::appendCallback(std::function<void()> fn) {
    place(Item{end_, nullptr, std::move(fn)});
}

void Sequence::insertCallback(double time, std::function<void()> fn) {
    place(Item{time, nullptr, std::move(fn)});
}

void Sequence::place(Item item) {
    ENGINE_ASSERT(!started(), "a sequence takes new items only before it starts");
    ENGINE_ASSERT(item.start >= 0.0, "sequence items start at or after 0");
    if (item.tween) {
        ENGINE_ASSERT(std::isfinite(item.tween->span()), "a tween with endless loops never ends a sequence");
        item.tween->parent_ = this;
        end_ = std::max(end_, item.start + item.tween->span());
        lastStart_ = item.start;
    } else {
        end_ = std::max(end_, item.start);
    }
    setDuration(static_cast<float>(end_));
    // Items stay ordered by start so moving forwards applies them in time order; ties keep the order
    // they were added in, so a later item wins over an earlier one.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                     [](double start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
}

void Sequence::render(double progress, int loop) {
    // A callback inside may kill or move this sequence, which renders it again; this render then stops.
    const unsigned long long pass = ++renders_;
    // Passes skipped over by a long step still play out, so their callbacks and completions fire.
    while (loop_ < loop) {
        moveTo(passEnd(loop_), pass);
        if (!current(pass)) {
            return;
        }
        ++loop_;
        beginPass(loop_, pass);
        if (!current(pass)) {
            return;
        }
    }
    loop_ = loop;
    moveTo(progress * end_, pass);
}

bool Sequence::current(unsigned long long pass) const {
    return running() && renders_ == pass;
}

void Sequence::ended(bool notify) {
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->end(notify);
        }
    }
}

void Sequence::moveTo(double position, unsigned long long pass) {
    const double from = cursor_;
    cursor_ = position;
    if (position >= from) {
        for (std::size_t i = 0; i < items_.size() && current(pass); ++i) {
            Item& item = items_[i];
            if (item.callback) {
                if (item.start > from && item.start <= position) {
                    item.callback();
                }
                continue;
            }
            const double local = position - item.start;
            if (local >= 0.0 || item.tween->started()) {
                item.tween->seek(std::max(local, 0.0));
            }
        }
        return;
    }
    // Backwards the later items go first, so the earliest one's start values are what remains.
    for (std::size_t i = items_.size(); i-- > 0 && current(pass);) {
        Item& item = items_[i];
        if (item.tween && item.tween->started()) {
            item.tween->seek(std::max(position - item.start, 0.0));
        }
    }
    // Back at the start (a rewind or a restart): callbacks at 0 are due again.
    if (position <= 0.0 && current(pass)) {
        cursor_ = kBeforeStart;
    }
}

void Sequence::beginPass(int loop, unsigned long long pass) {
    if (loopType_ != LoopType::Yoyo) {
        moveTo(0.0, pass);
    }
    if (loop % 2 == 0 && current(pass)) {
        cursor_ = kBeforeStart;
    }
}

double Sequence::passEnd(int loop) const {
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 0.0 : end_;
}

} // namespace engine
