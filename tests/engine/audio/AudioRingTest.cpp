/*
 * Checks a ring buffer that counts in stereo frames while its callers pass interleaved floats. The
 * first test walks through wrap, partial write and partial read on one thread; the second streams
 * numbered frames between one writer and one reader thread. Both rely on write() and read()
 * returning how many frames they really moved.
 */
#include "engine/audio/AudioRing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(AudioRing, KeepsOrderAcrossTheWrapAndRefusesWhatDoesNotFit) {
    engine::AudioRing ring(4);
    const std::vector<float> six = {1, -1, 2, -2, 3, -3};
    EXPECT_EQ(ring.write(six), 3u);
    std::vector<float> two(4);
    EXPECT_EQ(ring.read(two), 2u);
    EXPECT_EQ(two, (std::vector<float>{1, -1, 2, -2}));
    const std::vector<float> more = {4, -4, 5, -5, 6, -6, 7, -7};
    EXPECT_EQ(ring.write(more), 3u) << "one frame was still queued";
    EXPECT_EQ(ring.available(), 4u);
    // Ten floats ask for five frames but four are queued, so the last pair must keep its 99
    // marker.
    std::vector<float> all(10, 99.0f);
    EXPECT_EQ(ring.read(all), 4u);
    EXPECT_EQ(all, (std::vector<float>{3, -3, 4, -4, 5, -5, 6, -6, 99, 99}));
}

TEST(AudioRing, OneWriterAndOneReaderOnTwoThreadsSeeEveryFrameOnce) {
    engine::AudioRing ring(64);
    constexpr int kFrames = 200000;
    std::atomic<bool> ok{true};
    std::thread reader([&] {
        std::vector<float> block(2 * 17);
        int expected = 0;
        while (expected < kFrames) {
            const std::size_t got = ring.read(block);
            for (std::size_t i = 0; i < got; ++i, ++expected) {
                if (block[2 * i] != static_cast<float>(expected) || block[2 * i + 1] != -block[2 * i]) {
                    ok = false;
                }
            }
        }
    });
    std::vector<float> frame(2);
    for (int written = 0; written < kFrames;) {
        frame = {static_cast<float>(written), -static_cast<float>(written)};
        // A full ring returns 0, so the same frame is offered again until it is taken.
        written += static_cast<int>(ring.write(frame));
    }
    reader.join();
    EXPECT_TRUE(ok);
}

} // namespace
