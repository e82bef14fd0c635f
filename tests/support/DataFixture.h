#pragma once

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace testing_support {

/// An engine with a fresh data folder of its own and in-memory preferences.
class DataFixture : public EngineFixture {
protected:
    void SetUp() override {
        // The process id keeps apart the same test run at once from several checkouts.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::temp_directory_path() /
                   (std::string("stuntcar-test-") + info->test_suite_name() + "-" + info->name() + "-" +
                    std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        engine::Paths::setCurrent(engine::Paths(dataDir_, [](std::string_view) { return std::nullopt; }));
        engine::Preferences::setCurrent(&prefs_);
        EngineFixture::SetUp();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Preferences::setCurrent(nullptr);
        std::filesystem::remove_all(dataDir_);
    }

    const std::filesystem::path& dataDir() const { return dataDir_; }
    engine::MemoryPreferences& prefs() { return prefs_; }

private:
    std::filesystem::path dataDir_;
    engine::MemoryPreferences prefs_;
};

} // namespace testing_support
