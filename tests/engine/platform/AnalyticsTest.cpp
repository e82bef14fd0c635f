#include "engine/platform/Analytics.h"

#include "engine/util/Log.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

using engine::Analytics;

// The disk, except that one chosen call of one operation fails (an append writes half its bytes
// first), and that the first folder creation can be held until the test lets it go.
class FaultyFiles : public engine::AnalyticsFiles {
public:
    // The values double as indexes into calls_, so a new one needs that array to grow.
    enum class Op { None, Append, Rename, Folder };
    Op failOp = Op::None;
    // Counted from 1: calls_ is incremented before the comparison, so failAt = 1 fails the first
    // call of failOp and 0 matches none.
    int failAt = 0;
    // Set this before the writer starts; release() clears it under m_ because makeFolder reads it
    // there.
    bool hold = false;

    std::uintmax_t size(const std::filesystem::path& f) override { return disk().size(f); }
    bool endsWithNewline(const std::filesystem::path& f) override { return disk().endsWithNewline(f); }
    bool append(const std::filesystem::path& f, std::string_view bytes) override {
        if (fails(Op::Append)) {
            // Leaves a line cut in the middle without its newline, as a write that stops halfway
            // would.
            disk().append(f, bytes.substr(0, bytes.size() / 2));
            return false;
        }
        return disk().append(f, bytes);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !fails(Op::Rename) && disk().rename(from, to);
    }
    bool makeFolder(const std::filesystem::path& folder) override {
        std::unique_lock<std::mutex> lock(m_);
        entered_ = true;
        released_.notify_all();
        // The same condition variable carries both signals, entered and released, so each side
        // waits on its own predicate and notify_all is used.
        released_.wait(lock, [this] { return !hold; });
        // fails() locks m_ again, and a std::mutex locked twice by one thread would deadlock.
        lock.unlock();
        return !fails(Op::Folder) && disk().makeFolder(folder);
    }
    void waitEntered() {
        std::unique_lock<std::mutex> lock(m_);
        released_.wait(lock, [this] { return entered_; });
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(m_);
            hold = false;
        }
        released_.notify_all();
    }

private:
    bool fails(Op op) {
        std::lock_guard<std::mutex> lock(m_);
        // Calls of other operations are not counted, and the equality makes exactly one call fail,
        // so the ones after it work again.
        return op == failOp && ++calls_[static_cast<int>(op)] == failAt;
    }
    std::mutex m_;
    std::condition_variable released_;
    int calls_[4] = {};
    bool entered_ = false;
};

class AnalyticsTest : public testing_support::DataFixture {
protected:
    Analytics::Options options(std::size_t cap = 100000) {
        Analytics::Options o;
        o.folder = dataDir() / "cache" / "analytics";
        o.fileCap = cap;
        return o;
    }
    static std::vector<std::string> lines(const std::filesystem::path& file) {
        std::vector<std::string> out;
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);) {
            out.push_back(l);
        }
        return out;
    }
    // Sequence numbers of the parsable lines of both files, oldest first, and how many did not parse.
    static std::vector<int> seqs(const Analytics& a, int& torn) {
        std::vector<int> out;
        torn = 0;
        // The older file comes first, so the numbers should rise across the boundary between the
        // two files.
        for (const auto& file : {a.olderFile(), a.currentFile()}) {
            for (const std::string& l : lines(file)) {
                // With exceptions turned off, a torn line gives a discarded value that can be
                // counted instead of ending the test.
                const auto j = nlohmann::json::parse(l, nullptr, false);
                if (j.is_discarded()) {
                    ++torn;
                } else {
                    out.push_back(j["seq"].get<int>());
                }
            }
        }
        return out;
    }
};

TEST_F(AnalyticsTest, EventsBecomeJsonLinesInOrderAndTheLogMirrorsThem) {
    Analytics a(options());
    a.logEvent("LevelStartedGameplay", {{"scene", "Gameplay"}, {"level", "3"}});
    a.logEvent("Rating Ingame : 4");
    a.flush();
    const auto got = lines(a.currentFile());
    ASSERT_EQ(got.size(), 2u);
    const auto first = nlohmann::json::parse(got[0]);
    EXPECT_EQ(first["event"], "LevelStartedGameplay");
    EXPECT_EQ(first["params"]["scene"], "Gameplay");
    EXPECT_EQ(first["params"]["level"], "3");
    EXPECT_EQ(nlohmann::json::parse(got[1])["event"], "Rating Ingame : 4");
    EXPECT_TRUE(logContains("Analytics: " + got[1]));
    EXPECT_EQ(a.dropped(), 0u);
}

TEST_F(AnalyticsTest, RotationKeepsBothFilesInsideTheirBoundWithTheNewestEvents) {
    constexpr std::size_t kCap = 400;
    Analytics a(options(kCap));
    for (int i = 0; i < 60; ++i) {
        a.logEvent("Tap", {{"n", std::to_string(i)}});
    }
    a.flush();
    // file_size throws on a missing file, so these two checks also require that a rotation took
    // place.
    EXPECT_LE(std::filesystem::file_size(a.currentFile()), kCap);
    EXPECT_LE(std::filesystem::file_size(a.olderFile()), kCap);
    int torn = 0;
    const std::vector<int> s = seqs(a, torn);
    EXPECT_EQ(torn, 0);
    ASSERT_FALSE(s.empty());
    // Numbering starts at 1, so the event with n = 59 carries 60.
    EXPECT_EQ(s.back(), 60);
    // The oldest events may be rotated away, but what remains must have no gap, not even between
    // the files.
    for (std::size_t i = 1; i < s.size(); ++i) {
        EXPECT_EQ(s[i], s[i - 1] + 1);
    }
}

TEST_F(AnalyticsTest, AFaultAtAnyStepLosesOnlyItsOwnLineAndLaterEventsStillArrive) {
    constexpr std::size_t kCap = 300;
    constexpr int kEvents = 12;
    constexpr int kSent = 100;
    for (const auto op : {FaultyFiles::Op::Append, FaultyFiles::Op::Rename, FaultyFiles::Op::Folder}) {
        for (int at = 1; at <= kEvents; ++at) {
            // Each round uses the same folder, so leftovers would mix old sequence numbers into
            // the new ones.
            std::filesystem::remove_all(options().folder);
            FaultyFiles files;
            files.failOp = op;
            files.failAt = at;
            int torn = 0;
            std::vector<int> s;
            {
                // files is declared outside this block and so outlives the Analytics that uses it.
                Analytics a(options(kCap), files);
                // Enough events for every call that may fail to come up with events still after it.
                for (int i = 0; i < kSent; ++i) {
                    a.logEvent("Tap", {{"n", std::to_string(i)}});
                }
                a.flush();
                EXPECT_LE(files.size(a.currentFile()), kCap);
                EXPECT_LE(files.size(a.olderFile()), kCap);
                s = seqs(a, torn);
            }
            const std::string where = std::to_string(static_cast<int>(op)) + " at " + std::to_string(at);
            // Only a failed append leaves half a line, and that line may itself have been rotated
            // away, hence at most one and not exactly one.
            EXPECT_LE(torn, op == FaultyFiles::Op::Append ? 1 : 0) << where;
            ASSERT_FALSE(s.empty()) << where;
            EXPECT_EQ(s.back(), kSent) << where;
            // Rising is enough here, since the line lost to the fault may leave a gap.
            for (std::size_t i = 1; i < s.size(); ++i) {
                EXPECT_GT(s[i], s[i - 1]) << where;
            }
        }
    }
}

TEST_F(AnalyticsTest, SendingNeverWaitsForTheDiskAndAFullQueueDropsTheRest) {
    FaultyFiles files;
    files.hold = true;
    Analytics::Options o = options();
    o.queueCap = 4;
    Analytics a(o, files);
    // The writer takes the first line and is held on the disk; the sends below all return meanwhile.
    a.logEvent("Tap");
    // Without this wait the first event could still be in the queue and take one of its 4 places,
    // which would change the count of drops.
    files.waitEntered();
    for (int i = 0; i < 6; ++i) {
        a.logEvent("Tap");
    }
    // One event is with the writer and the next 4 fill the queue, so of the 6 sent here the last 2
    // are dropped.
    EXPECT_EQ(a.dropped(), 2u);
    // Must come before flush, because the writer stays blocked in makeFolder until then.
    files.release();
    a.flush();
    int torn = 0;
    EXPECT_EQ(seqs(a, torn), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(AnalyticsTest, WithoutAServiceEventsOnlyReachTheLog) {
    Analytics::send("LevelStartedGameplay", {{"scene", "Gameplay"}});
    EXPECT_TRUE(logContains("\"event\":\"LevelStartedGameplay\""));
}

} // namespace
