#pragma once

#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

#include <string>

namespace testing_support {

/// A font with round numbers: every glyph 6 wide with a 5x8 box, lines 12 apart at size 10.
class FakeFont : public engine::UiFont {
public:
    float pixelSize() const override { return 10.0f; }
    float ascent() const override { return 8.0f; }
    float descent() const override { return 2.0f; }
    float lineHeight() const override { return 12.0f; }
    bool glyph(char32_t c, bool bold, engine::UiGlyph& out) const override {
        out.advance = bold ? 7.0f : 6.0f;
        out.box = c == U' ' ? engine::Rect{} : engine::Rect{0.0f, 0.0f, 5.0f, 8.0f};
        return true;
    }
};

/// An engine with a 1920x1080 screen, the fake font as the default and helpers to build UI trees.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Device::current().setScreenSize(1920, 1080);
        engine::UiFont::setDefaultFont(&font_);
    }
    void TearDown() override {
        engine::UiFont::setDefaultFont(nullptr);
        EngineFixture::TearDown();
        engine::Device::current().setScreenSize(1280, 720);
    }

    engine::UiSystem& ui() { return engine::UiSystem::current(); }

    /// An overlay canvas whose units are screen pixels.
    engine::Canvas& makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::Entity& go = scene().createObject(name);
        go.addComponent<engine::UiRect>();
        auto& c = go.addComponent<engine::Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }
    /// A child element with point anchors at `anchor`, centred pivot, placed at `pos` with `size`.
    engine::UiRect& makeElement(engine::Entity& parent, const std::string& name, engine::Vector2 pos,
                                engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}) {
        engine::Entity& go = parent.createChild(name);
        auto& rt = go.addComponent<engine::UiRect>();
        rt.setAnchors(anchor, anchor);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(pos);
        return rt;
    }
    void press(int id, engine::Vector2 at) { ui().events().submit(id, at, engine::PointerPhase::Began); }
    void moveTo(int id, engine::Vector2 at) { ui().events().submit(id, at, engine::PointerPhase::Moved); }
    void release(int id, engine::Vector2 at) { ui().events().submit(id, at, engine::PointerPhase::Ended); }
    void tapAt(engine::Vector2 at) {
        press(0, at);
        release(0, at);
    }

    FakeFont font_;
};

} // namespace testing_support
