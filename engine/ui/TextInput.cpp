/*
 * Edits one line of UTF-8 text at its end while focused. Typed text and Backspace build a new
 * string and hand it to setText, which applies the limit, updates the visuals and reports a
 * change. Focus is kept in the event system and mirrored in focused_, which decides whether input
 * is taken and whether the caret blinks.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {

namespace {
// Caret blink period in seconds (on for the first half).
constexpr float kBlinkPeriod = 1.0f;

std::size_t codePointCount(const std::string& s) {
    std::size_t n = 0;
    for (char ch : s) {
        // Bytes of the form 10xxxxxx continue a character and aren't counted, so "é", stored as C3
        // A9, counts once.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

// Removes bytes from the end up to and including a lead byte, so a character is never cut in half.
// An empty string stays empty.
void popCodePoint(std::string& s) {
    while (!s.empty()) {
        const auto b = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((b & 0xC0) != 0x80) {
            return;
        }
    }
}
} // namespace

void TextInput::setText(std::string text) {
    // A limit of zero or less means no limit. Characters are cut from the end, before the
    // comparison, so typing into a full field changes nothing and reports nothing.
    if (characterLimit > 0) {
        while (codePointCount(text) > static_cast<std::size_t>(characterLimit)) {
            popCodePoint(text);
        }
    }
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    refreshVisuals();
    onValueChanged.invoke(text_);
}

void TextInput::activate() {
    UiSystem::current().events().setFocused(&entity());
    focused_ = true;
    blink_ = 0.0f;
    refreshVisuals();
}

void TextInput::deactivate() {
    if (UiSystem::current().events().focused() == &entity()) {
        UiSystem::current().events().setFocused(nullptr);
    } else {
        onDeselect();
    }
}

void TextInput::onPointerClick(const PointerEvent&) {
    if (isInteractable()) {
        activate();
    }
}

void TextInput::onDeselect() {
    // Lets onEndEdit run only once per edit, however often the end is signalled.
    if (!focused_) {
        return;
    }
    focused_ = false;
    refreshVisuals();
    onEndEdit.invoke(text_);
}

void TextInput::onTextInput(std::string_view utf8) {
    if (!focused_ || !isInteractable()) {
        return;
    }
    std::string next = text_;
    for (char ch : utf8) {
        // One line only: control characters (newlines, tabs) are not text here.
        if (static_cast<unsigned char>(ch) >= 0x20) {
            next += ch;
        }
    }
    setText(std::move(next));
    // Restarts the blink so the caret stays visible while typing.
    blink_ = 0.0f;
}

void TextInput::onKey(UiKey key) {
    if (!focused_) {
        return;
    }
    if (key == UiKey::Backspace) {
        std::string next = text_;
        popCodePoint(next);
        setText(std::move(next));
        blink_ = 0.0f;
    } else {
        // Any key other than Backspace ends the edit.
        deactivate();
    }
}

void TextInput::Start() {
    refreshVisuals();
}

void TextInput::LateUpdate() {
    Selectable::LateUpdate();
    blink_ += Engine::current().time().unscaledDeltaTime();
    refreshVisuals();
}

void TextInput::refreshVisuals() {
    if (Text* t = textComponent.get()) {
        t->setText(text_);
    }
    if (Graphic* p = placeholder.get()) {
        p->setEnabled(text_.empty() && !focused_);
    }
    Graphic* c = caret.get();
    if (!c) {
        return;
    }
    const bool on = focused_ && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod * 0.5f;
    c->setEnabled(on);
    const Text* t = textComponent.get();
    if (!on || !t) {
        return;
    }
    // The caret follows the end of the text, in the caret's parent space.
    const TextLayoutResult& l = t->layout();
    // The layout's caret is in the text's own space and goes through world space, since the caret
    // may have another parent.
    const Vector3 world = t->transform().transformPoint({l.caret.x, l.caret.y, 0.0f});
    UiRect& crt = c->uiRect();
    const Entity* parent = crt.entity().parent();
    const Vector3 local = parent ? parent->transform().inverseTransformPoint(world) : world;
    // Falls back to the font size when the layout gives no caret height.
    const float height = l.caretHeight > 0.0f ? l.caretHeight : static_cast<float>(t->fontSize);
    // With both anchors at the parent's centre, the anchored position counts from there, hence the
    // subtraction below: in a parent from 0 to 200, a local x of 150 becomes 50. The zero pivot
    // puts the caret's lower-left corner on that point.
    crt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    crt.setPivot({0.0f, 0.0f});
    crt.setSizeDelta({crt.sizeDelta().x, height});
    const UiRect* prt = crt.parentRect();
    const Rect pr = prt ? prt->rect() : Rect{};
    crt.setAnchoredPosition({local.x - (pr.x + pr.width * 0.5f), local.y - (pr.y + pr.height * 0.5f)});
}

} // namespace engine
