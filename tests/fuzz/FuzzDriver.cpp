// A seeded mutation fuzzer over the same entry points as the libFuzzer targets, for builds without
// clang's libFuzzer: it mutates the corpus for a bounded time and stops at the first input that
// crashes or takes too long, keeping that input in a file.
#include "FuzzTargets.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Limits mutated inputs to 1 MiB. Corpus files get their first run at full size.
constexpr std::size_t kMaxInput = 1 << 20;
// Compared with the time a run took once it has returned.
constexpr std::chrono::seconds kSlowInput{2};

// Pieces that reach deeper than random bytes: the syntax and the edge values of the inputs.
const std::vector<std::string> kTokens = {"<",           ">",
                                          "/>",          "</",
                                          "\"",          "=",
                                          "&",           "&amp;",
                                          "<!--",        "-->",
                                          "<![CDATA[",   "<root>",
                                          "</root>",     " id=\"",
                                          "<Level ",     "<Vehicle ",
                                          "<Character ", "<UserStats>",
                                          " value=\"",   "True",
                                          "False",       "{",
                                          "}",           "[",
                                          "]",           ":",
                                          ",",           "null",
                                          "true",        "1e400",
                                          "-1e400",      "-0",
                                          "0.5",         "18446744073709551616",
                                          "-2147483649", "2147483647",
                                          "nan",         "inf",
                                          "\\u0000",     "\\",
                                          "\n",          "--",
                                          "--play",      "--levels",
                                          "--data-dir",  "--content-dir",
                                          "--log",       "--seconds",
                                          "--frames",    "--rig",
                                          "--ads",       "--window",
                                          "arcade:30",   "racing:0",
                                          "track:",      "fill=",
                                          ",",           "x",
                                          "1000000"};

// Reads in binary mode so the bytes reach the target unchanged. A file that cannot be opened gives
// an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The input being run, for the crash handler.
std::string gCurrent;
// Filled in before the signal handlers are installed, because onCrash opens it without building a
// path of its own.
std::string gCrashFile;

// Runs inside a process that has just crashed, so it uses plain system calls and strings that
// already exist, with no streams and no allocation.
void onCrash(int sig) {
    const int fd = ::open(gCrashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(fd, gCurrent.data(), gCurrent.size());
        ::close(fd);
    }
    // Restores the default action and raises the signal again, so the process still ends with the
    // original signal and the caller sees a crash.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Makes new inputs from corpus entries. It keeps a reference to the corpus, which must outlive it
// and hold at least one entry. The same seed with the same entries in the same order gives the
// same inputs.
class Mutator {
public:
    Mutator(unsigned long long seed, const std::vector<std::string>& corpus) : rng_(seed), corpus_(corpus) {}

    // Starts from a random entry and applies one to eight changes on top of each other, so later
    // changes work on the result of earlier ones.
    std::string next() {
        std::string s = corpus_[pick(corpus_.size())];
        const std::size_t rounds = 1 + pick(8);
        for (std::size_t i = 0; i < rounds; ++i) {
            mutate(s);
        }
        // Cutting once at the end is enough: a round adds at most 64 copies of 8 bytes, so eight
        // rounds grow an entry by no more than 4096 bytes.
        if (s.size() > kMaxInput) {
            s.resize(kMaxInput);
        }
        return s;
    }

private:
    // Gives an index from 0 to n - 1. For n of 0 it returns 0, because n - 1 would wrap round to
    // the largest value.
    std::size_t pick(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    void mutate(std::string& s) {
        // The position may equal the length, which allows inserting at the end; erase and substr
        // accept it too and then touch nothing. The cases that change a byte in place wrap it with
        // the remainder and skip empty strings.
        const std::size_t at = pick(s.size() + 1);
        switch (pick(7)) {
        case 0:
            if (!s.empty()) {
                // Flips a single bit of one byte.
                s[at % s.size()] = static_cast<char>(s[at % s.size()] ^ (1 << pick(8)));
            }
            break;
        case 1:
            s.insert(at, 1, static_cast<char>(pick(256)));
            break;
        case 2:
            // Removes one to sixteen bytes, or fewer where the string ends first.
            s.erase(at, pick(16) + 1);
            break;
        case 3:
            s.insert(at, kTokens[pick(kTokens.size())]);
            break;
        case 4: {
            // Repeats a piece, which is how deep nesting and long runs appear.
            const std::string piece = s.substr(at, pick(8) + 1);
            // Puts 1 to 64 copies of the piece in front of itself: with "[" and n = 64, one
            // bracket becomes 65.
            for (std::size_t n = pick(64) + 1; n > 0; --n) {
                s.insert(at, piece);
            }
            break;
        }
        case 5: {
            // Joins the start of this string to at most 255 bytes from some entry, possibly the
            // same one; the rest of the string is dropped.
            const std::string& other = corpus_[pick(corpus_.size())];
            const std::size_t from = pick(other.size() + 1);
            s = s.substr(0, at) + other.substr(from, pick(256));
            break;
        }
        default:
            if (!s.empty()) {
                // The literal holds 21 characters, and the number passed to pick must match it
                // when characters are added or removed.
                s[at % s.size()] = "0123456789-.eE\"<>{}[]"[pick(21)];
            }
            break;
        }
    }

    std::mt19937_64 rng_;
    const std::vector<std::string>& corpus_;
};

// Built on first use and kept for the whole run. main holds a pointer into this vector, so it must
// not change afterwards.
const std::vector<fuzz::Target>& allTargets() {
    static const std::vector<fuzz::Target> all = [] {
        std::vector<fuzz::Target> t = fuzz::fileTargets();
        t.push_back(fuzz::commandLineTarget());
        return t;
    }();
    return all;
}

// Returns 2, which keeps wrong usage apart from the 1 returned for a slow input.
int usage() {
    std::cerr << "usage: stuntcar_fuzz TARGET CORPUS-DIR [--seconds S] [--seed N]\n  targets:";
    for (const fuzz::Target& t : allTargets()) {
        std::cerr << " " << t.name;
    }
    std::cerr << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const fuzz::Target* target = fuzz::findTarget(allTargets(), argv[1]);
    if (!target) {
        return usage();
    }
    double seconds = 5.0;
    unsigned long long seed = 1;
    // Options are read as name and value pairs after the two fixed arguments.
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seconds") {
            seconds = std::atof(argv[i + 1]);
        } else if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else {
            return usage();
        }
    }
    std::vector<std::string> corpus;
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives no entries instead of an
    // exception.
    for (const fs::directory_entry& e : fs::directory_iterator(argv[2], ec)) {
        if (e.is_regular_file()) {
            corpus.push_back(readFile(e.path()));
        }
    }
    // The mutator needs an entry to start from; an empty string can still grow through insertions.
    if (corpus.empty()) {
        corpus.emplace_back();
    }
    gCrashFile = std::string("fuzz-crash-") + target->name + ".bin";
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        std::signal(sig, onCrash);
    }
    // The corpus itself first, then its mutations until the time is up.
    Mutator mutator(seed, corpus);
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    unsigned long long runs = 0;
    // The second condition lets the whole corpus run even when the time is already up, so
    // --seconds 0 runs each entry once and makes no mutations.
    for (std::size_t i = 0; Clock::now() < end || i < corpus.size(); ++i) {
        // Stored in the global before the run, because the crash handler writes out whatever is
        // there.
        gCurrent = i < corpus.size() ? corpus[i] : mutator.next();
        const auto before = Clock::now();
        target->run(gCurrent);
        ++runs;
        if (Clock::now() - before > kSlowInput) {
            const std::string slow = std::string("fuzz-slow-") + target->name + ".bin";
            std::ofstream(slow, std::ios::binary) << gCurrent;
            std::cerr << "fuzz " << target->name << ": an input took over " << kSlowInput.count()
                      << " s; kept as " << slow << "\n";
            return 1;
        }
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << "fuzz " << target->name << ": " << runs << " runs in " << took << " s (seed " << seed
              << "), no faults\n";
    return 0;
}
