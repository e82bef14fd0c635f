/*
 * Holds facts about the device: the memory size parsed once at construction, plus the screen size
 * and the latest resolution request, which callers record here. A missing or malformed memory
 * figure is logged and leaves the member at its initial value.
 */
#include "engine/platform/Device.h"

#include "engine/platform/TextFile.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kMemTotalLabel = "MemTotal:";
constexpr long long kKilobytesPerMB = 1024;

// The "MemTotal:   16318412 kB" line in MB, or nullopt when the text has none.
std::optional<int> memTotalMB(std::string_view meminfo) {
    size_t at = 0;
    // Compares only at line starts, jumping past each newline; a last line without one moves to
    // the end and stops the loop.
    while (at < meminfo.size() && meminfo.substr(at, kMemTotalLabel.size()) != kMemTotalLabel) {
        const size_t lineEnd = meminfo.find('\n', at);
        at = lineEnd == std::string_view::npos ? meminfo.size() : lineEnd + 1;
    }
    if (at >= meminfo.size()) {
        return std::nullopt;
    }
    std::string_view rest = meminfo.substr(at + kMemTotalLabel.size());
    // If only spaces remain, find_first_not_of returns npos, and min clamps it to the length.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    long long kilobytes = 0;
    const char* restEnd = rest.data() + rest.size();
    const auto [end, error] = std::from_chars(rest.data(), restEnd, kilobytes);
    // from_chars stops at the first non-digit, so the unit must follow directly.
    const std::string_view unit = std::string_view(end, static_cast<size_t>(restEnd - end)).substr(0, 3);
    if (error != std::errc{} || unit != " kB" || kilobytes < 0 ||
        kilobytes / kKilobytesPerMB > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    // Rounds down: 16318412 kB gives 15935 MB.
    return static_cast<int>(kilobytes / kKilobytesPerMB);
}

} // namespace

Device::Device(const std::filesystem::path& meminfoPath) {
    const std::optional<std::string> meminfo = readTextFile(meminfoPath);
    const std::optional<int> megabytes = meminfo ? memTotalMB(*meminfo) : std::nullopt;
    if (megabytes) {
        meminfoMB_ = *megabytes;
    } else {
        Log::error("Could not read the memory size from " + meminfoPath.string());
    }
}

void Device::setScreenSize(int width, int height) {
    assert(width > 0 && height > 0);
    screenWidth_ = width;
    screenHeight_ = height;
}

void Device::requestResolution(int width, int height, bool fullscreen) {
    assert(width > 0 && height > 0);
    // Only stored here; a later request replaces an earlier one.
    resolutionRequest_ = ResolutionRequest{width, height, fullscreen};
}

Device& Device::current() {
    // Built on the first call, then shared by all callers.
    static Device device;
    return device;
}

} // namespace engine
