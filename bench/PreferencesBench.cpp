/*
 * Times writing and reading one integer in an SQLite-backed preferences file. Each benchmark owns
 * a BenchPreferences, which makes the folder and opens the file, and skips itself if that failed.
 */
#include "engine/platform/SqlitePreferences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

namespace {

// A preferences file in a fresh temporary folder, removed when the benchmark ends.
class BenchPreferences {
public:
    BenchPreferences() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stuntcar-bench-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable string, which then
        // holds the real folder name.
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            prefs_ = engine::SqlitePreferences::open(folder_ / "prefs.db");
        }
    }
    ~BenchPreferences() {
        // The store has to let go of its file before the folder is deleted. The error_code
        // overload keeps a failed removal from throwing out of the destructor.
        prefs_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchPreferences(const BenchPreferences&) = delete;
    BenchPreferences& operator=(const BenchPreferences&) = delete;

    // Null when the folder could not be made; callers check before use.
    engine::SqlitePreferences* get() const { return prefs_.get(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::SqlitePreferences> prefs_;
};

void BM_PreferencesSetInt(benchmark::State& state) {
    BenchPreferences prefs;
    if (prefs.get() == nullptr) {
        state.SkipWithError("could not open a preferences file");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        // Counting up makes each write differ from the one before.
        prefs.get()->setInt("best_lap_ms", ++value);
    }
}
BENCHMARK(BM_PreferencesSetInt);

void BM_PreferencesGetInt(benchmark::State& state) {
    BenchPreferences prefs;
    if (prefs.get() == nullptr) {
        state.SkipWithError("could not open a preferences file");
        return;
    }
    // Stored before the loop so that the reads find a value.
    prefs.get()->setInt("best_lap_ms", 61234);
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.get()->getInt("best_lap_ms"));
    }
}
BENCHMARK(BM_PreferencesGetInt);

} // namespace
