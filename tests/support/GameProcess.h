#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// For test files built with STUNTCAR_BINARY, the path of the game executable.
namespace testing_support {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

/// Runs the built game with `args`, capturing standard output.
inline RunResult runGame(const std::string& args) {
    // A caller that wants the error text redirects it itself ("2>&1"); the last redirection wins.
    // A hang fails the test instead of stalling the suite.
    const std::string cmd = "timeout -s KILL 120 " + std::string(STUNTCAR_BINARY) + " 2>/dev/null " + args;
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return r;
    }
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) {
        r.out += buf.data();
    }
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string freshDataDir(const char* name) {
    // The process id keeps suites run side by side from sharing a folder, and so a data-folder lock.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("stuntcar-exe-" + std::to_string(::getpid()) + "-" + std::string(name));
    std::filesystem::remove_all(dir);
    return dir.string();
}

} // namespace testing_support
