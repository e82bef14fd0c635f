/*
 * Moves event lines from the logging thread to a writer thread. logEvent formats a line and queues
 * it under mutex_; run takes one at a time and does the file work unlocked; flush waits for the
 * queue and the line in hand.
 */
#include "engine/platform/Analytics.h"

#include "engine/util/Log.h"

namespace engine {

Analytics::Analytics(Options options, AnalyticsFiles& files) : options_(std::move(options)), files_(files) {
    // Started in the body, once the members run() uses are built.
    writer_ = std::thread([this] { run(); });
}

Analytics::~Analytics() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    if (current() == this) {
        setCurrent(nullptr);
    }
}

void Analytics::logEvent(std::string_view name, const Params& params) {
    std::string text = line(++seq_, name, params);
    if (options_.mirrorToLog) {
        Log::info("Analytics: " + text);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A dropped event has already used its sequence number, so the loss shows as a gap in
        // "seq".
        if (queue_.size() >= options_.queueCap) {
            ++dropped_;
            return;
        }
        queue_.push_back(std::move(text));
    }
    wake_.notify_one();
}

void Analytics::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void Analytics::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    bool folderReady = false;
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;
        }
        std::string next = std::move(queue_.front());
        queue_.pop_front();
        // Marks the line that has left the queue but is not yet handled; without it flush could
        // return too early.
        busy_ = true;
        // write() locks mutex_ itself to count a loss, so holding it here would deadlock.
        lock.unlock();
        if (!folderReady) {
            folderReady = files_.makeFolder(options_.folder);
        }
        if (folderReady) {
            write(next);
        }
        lock.lock();
        // The folder is tried again for the next line, so a failure costs one line at a time.
        if (!folderReady) {
            ++dropped_;
        }
        busy_ = false;
        if (queue_.empty()) {
            idle_.notify_all();
        }
    }
}

} // namespace engine
