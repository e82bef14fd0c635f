#include "engine/platform/Analytics.h"

#include "engine/util/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
Analytics* gCurrent = nullptr;
} // namespace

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

std::size_t Analytics::dropped() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

// The writer only; counts its own losses under the lock.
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
