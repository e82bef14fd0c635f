/*
 * Sends each line to whichever of three sinks are on: stderr, a file and a list in memory. The
 * settings and sinks live in one LogState, and every method that touches it holds its mutex. Both
 * info and error go through write, which builds the text before it takes the lock.
 */
#include "engine/util/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct LogState {
    // Guards all the fields below. It is not recursive, so code that holds it must not call
    // another Log method that locks.
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    bool capturing = false;
    std::vector<std::string> lines;
};

// A function-local static so lines logged during static initialisation still find the state.
LogState& state() {
    static LogState instance;
    return instance;
}

} // namespace

void Log::info(std::string_view line) {
    write({}, line);
}

void Log::error(std::string_view line) {
    write("Error: ", line);
}

bool Log::openFile(const std::filesystem::path& path) {
    // The new file is opened before the old one is closed, so on failure the earlier log stays in
    // use and receives the error line.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        // Read errno first, before other calls can change it.
        const std::string reason = std::generic_category().message(errno);
        error("Could not open log file " + path.string() + ": " + reason);
        return false;
    }
    // closeFile takes the mutex itself, so it has to run before the lock below or the thread would
    // block itself.
    closeFile();
    std::lock_guard lock(state().mutex);
    state().file = file;
    return true;
}

void Log::closeFile() {
    std::lock_guard lock(state().mutex);
    if (state().file != nullptr) {
        std::fclose(state().file);
        state().file = nullptr;
    }
}

void Log::setEcho(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

void Log::startCapture() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
    state().capturing = true;
}

void Log::stopCapture() {
    std::lock_guard lock(state().mutex);
    state().capturing = false;
}

std::vector<std::string> Log::captured() {
    std::lock_guard lock(state().mutex);
    // The copy is made under the lock, so the caller can read it while other threads go on
    // logging.
    return state().lines;
}

bool Log::contains(std::string_view text) {
    std::lock_guard lock(state().mutex);
    // Kept lines include their prefix, so a search for "Error: " finds error lines. Each line is
    // searched alone; a match cannot span two.
    return std::any_of(state().lines.begin(), state().lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Log::write(std::string_view prefix, std::string_view line) {
    // One buffer and one fwrite per sink, so lines from other threads never interleave mid-line.
    std::string text;
    text.reserve(prefix.size() + line.size() + 1);
    text.append(prefix).append(line).push_back('\n');

    LogState& log = state();
    std::lock_guard lock(log.mutex);
    if (log.echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    if (log.file != nullptr) {
        std::fwrite(text.data(), 1, text.size(), log.file);
        // Flushed per line so the file still tells what happened when the game crashes.
        std::fflush(log.file);
    }
    if (log.capturing) {
        // Kept lines carry no newline. This step comes last because it alters and then moves the
        // text the other sinks write.
        text.pop_back();
        log.lines.push_back(std::move(text));
    }
}

} // namespace engine
