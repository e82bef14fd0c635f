#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TypedText.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Types a new text over the one read when the tween begins (see `TypedText`); with `from`, types the
/// old text back over the new one. Relative ends do not apply to text.
class TextTween : public Tween {
public:
    /// Reads the text when the tween begins.
    using Getter = std::function<std::string()>;
    /// Writes the text on every step.
    using Setter = std::function<void(const std::string&)>;

    /// Types `end` over what `get` reads over `duration` seconds.
    TextTween(Getter get, Setter set, std::string end, float duration, TypedTextOptions options);

protected:
    void begin() override;
    void render(double progress, int loop) override;

private:
    Getter get_;
    Setter set_;
    std::string end_;
    TypedTextOptions options_;
    std::optional<TypedText> typed_;
};

} // namespace engine
