#pragma once

#include "engine/platform/Device.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// An engine fixture on a screen of known size; the process-wide device gets its old size back after.
class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Device& d = engine::Device::current();
        savedWidth_ = d.screenWidth();
        savedHeight_ = d.screenHeight();
        d.setScreenSize(kWidth, kHeight);
    }
    void TearDown() override {
        engine::Device::current().setScreenSize(savedWidth_, savedHeight_);
        EngineFixture::TearDown();
    }

private:
    int savedWidth_ = kWidth;
    int savedHeight_ = kHeight;
};

} // namespace testing_support
