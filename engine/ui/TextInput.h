#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class Graphic;
class Text;

/// A one-line text box (the player's name): tapping it takes keyboard focus, typed text is appended,
/// Backspace removes the last character, Return or a tap elsewhere ends the edit. A blinking caret shows
/// focus; the placeholder shows while the text is empty.
class TextInput : public Selectable {
public:
    /// Shows the text.
    Ref<Text> textComponent;
    /// Shown while the text is empty (e.g. "Enter name...").
    Ref<Graphic> placeholder;
    /// Shown at the end of the text while focused, blinking.
    Ref<Graphic> caret;
    /// Longest text in characters (0: no limit).
    int characterLimit = 0;
    /// Runs with the text after every change, and when an edit ends.
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    /// The text typed so far.
    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the limit); listeners hear about a change.
    void setText(std::string text);
    /// True while keyboard text comes here.
    bool isFocused() const { return focused_; }
    /// Takes or drops keyboard focus through the event system.
    void activate();
    void deactivate();

    bool takesFocus() const override { return true; }
    void onPointerClick(const PointerEvent& e) override;
    void onDeselect() override;
    void onTextInput(std::string_view utf8) override;
    void onKey(UiKey key) override;

    void Start() override;
    void LateUpdate() override;

private:
    void refreshVisuals();

    std::string text_;
    bool focused_ = false;
    float blink_ = 0.0f;
};

} // namespace engine
