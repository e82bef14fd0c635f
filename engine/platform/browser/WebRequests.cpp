#include "engine/platform/WebRequests.h"

#include "engine/util/Log.h"

namespace engine {

namespace {
WebRequests* gCurrent = nullptr;
} // namespace

// The browser build makes no web requests: every one is refused, as while the internet is unreachable.
WebRequests::WebRequests() : WebRequests(Limits{}) {}

WebRequests::WebRequests(Limits limits) : limits_(limits) {
    gCurrent = this;
}

WebRequests::~WebRequests() {
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

WebRequests* WebRequests::current() {
    return gCurrent;
}

bool WebRequests::get(const std::string& address, Callback) {
    Log::info("Web request not sent: the browser build fetches nothing (" + address + ")");
    return false;
}

std::size_t WebRequests::pending() const {
    return 0;
}

void WebRequests::waitAnswered() {}

void WebRequests::pollInput() {}

} // namespace engine
