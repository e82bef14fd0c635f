/*
 * Hands one reminder to the desktop by running the gdbus program as a child process and waiting
 * for its exit code. The session bus is checked first, then the texts are quoted, packed into an
 * argument list and passed to posix_spawnp. True means gdbus ran and exited with 0; no bus
 * address, a failed start or another exit code gives false.
 */
#include "engine/platform/Notifications.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

bool Notifications::sendToDesktop(const Reminder& r) const {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        return false;
    }
    // The texts go as arguments, never through a shell. gdbus quotes strings in GVariant text form.
    const auto quoted = [](const std::string& s) {
        // A backslash goes before each quote or backslash, so it's becomes 'it\'s' and the text
        // cannot end its own literal early.
        std::string q = "'";
        for (char c : s) {
            if (c == '\'' || c == '\\') {
                q += '\\';
            }
            q += c;
        }
        return q + "'";
    };
    std::vector<std::string> args{"gdbus",
                                  "call",
                                  "--session",
                                  "--dest=org.freedesktop.Notifications",
                                  "--object-path=/org/freedesktop/Notifications",
                                  "--method=org.freedesktop.Notifications.Notify",
                                  "'Stunt Car'",
                                  "0",
                                  "''",
                                  quoted(r.title),
                                  quoted(r.body),
                                  "[]",
                                  "{}",
                                  "-1"};
    // These pointers lead into the strings of args, so args must not change or go away before the
    // spawn.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // Its answer would land in our own output (the run report): it goes nowhere.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gdbus", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace engine
