#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace testing_support {

/// Boots a fresh engine with one empty scene (index 0, "Test") loaded; the log is captured.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::startCapture();
        engine_ = std::make_unique<engine::Engine>();
        engine_->scenes().registerScene(0, "Test", [](engine::Scene&) {});
        engine_->scenes().loadNow(0);
    }
    void TearDown() override {
        engine_.reset();
        engine::Log::stopCapture();
        engine::Log::setEcho(true);
    }

    engine::Engine& eng() { return *engine_; }
    engine::Scene& scene() { return *engine_->scenes().activeScene(); }
    /// Runs `n` headless frames.
    void step(long long n = 1) { engine_->runFrames(n); }
    /// Runs frames until `seconds` of real (headless) time have passed.
    void simulate(double seconds) { step(static_cast<long long>(seconds * 60.0 + 0.5)); }
    bool logContains(const std::string& text) { return engine::Log::contains(text); }
    /// The captured log has a line containing `text` after its first `from` lines.
    static bool loggedSince(std::size_t from, const std::string& text) {
        const auto lines = engine::Log::captured();
        return std::any_of(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testing_support
