#include "engine/platform/Analytics.h"

#include "engine/util/Log.h"

namespace engine {

// The browser build has no threads: each line is written as it is sent, into the page's file system.
Analytics::Analytics(Options options, AnalyticsFiles& files) : options_(std::move(options)), files_(files) {}

Analytics::~Analytics() {
    if (current() == this) {
        setCurrent(nullptr);
    }
}

void Analytics::logEvent(std::string_view name, const Params& params) {
    const std::string text = line(++seq_, name, params);
    if (options_.mirrorToLog) {
        Log::info("Analytics: " + text);
    }
    if (files_.makeFolder(options_.folder)) {
        write(text);
    } else {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++dropped_;
    }
}

// Every line is on disk once it is sent.
void Analytics::flush() {}

} // namespace engine
