#include "engine/platform/Analytics.h"

#include "engine/util/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
Analytics* gCurrent = nullptr;
} // namespace

Analytics::Analytics(Options options, AnalyticsFiles& files) : options_(std::move(options)), files_(files) {
    writer_ = std::thread([this] { run(); });
}

Analytics::~Analytics() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

std::string Analytics::line(std::size_t seq, std::string_view name, const Params& params) {
    nlohmann::json j;
    j["seq"] = seq;
    j["event"] = std::string(name);
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [key, value] : params) {
        p[key] = value;
    }
    j["params"] = p;
    // Invalid UTF-8 in a name is replaced, never thrown over.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Analytics::logEvent(std::string_view name, const Params& params) {
    std::string text = line(++seq_, name, params);
    if (options_.mirrorToLog) {
        Log::info("Analytics: " + text);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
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

std::size_t Analytics::dropped() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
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
        busy_ = true;
        lock.unlock();
        if (!folderReady) {
            folderReady = files_.makeFolder(options_.folder);
        }
        if (folderReady) {
            write(next);
        }
        lock.lock();
        if (!folderReady) {
            ++dropped_;
        }
        busy_ = false;
        if (queue_.empty()) {
            idle_.notify_all();
        }
    }
}

// Writer thread only; counts its own losses under the lock.
void Analytics::write(const std::string& text) {
    const auto lose = [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        ++dropped_;
    };
    const std::filesystem::path file = currentFile();
    // A line torn by an earlier failed write stays on its own line, so every other line still parses.
    std::string bytes = files_.endsWithNewline(file) ? std::string() : std::string("\n");
    bytes += text;
    bytes += '\n';
    if (bytes.size() > options_.fileCap) {
        lose();
        return;
    }
    if (files_.size(file) + bytes.size() > options_.fileCap) {
        // Rotation failed: dropping the line keeps the files inside their bound.
        if (!files_.rename(file, olderFile())) {
            lose();
            return;
        }
        bytes = text + '\n';
    }
    if (!files_.append(file, bytes)) {
        lose();
    }
}

Analytics* Analytics::current() {
    return gCurrent;
}

void Analytics::setCurrent(Analytics* analytics) {
    gCurrent = analytics;
}

void Analytics::send(std::string_view name, const Params& params) {
    if (Analytics* a = current()) {
        a->logEvent(name, params);
    } else {
        Log::info("Analytics: " + line(0, name, params));
    }
}

} // namespace engine
