/*
 * Reads the current text once in begin() and builds the typing from it, then hands the text for
 * each progress to the setter; render() relies on begin() having filled typed_.
 */
#include "engine/tween/TextTween.h"

#include <utility>

namespace engine {

TextTween::TextTween(Getter get, Setter set, std::string end, float duration, TypedTextOptions options)
    : get_(std::move(get)), set_(std::move(set)), end_(std::move(end)), options_(std::move(options)) {
    setDuration(duration);
}

void TextTween::begin() {
    const std::string current = get_();
    if (fromSet()) {
        typed_.emplace(end_, current, options_);
    } else {
        typed_.emplace(current, end_, options_);
    }
}

void TextTween::render(double progress, int) {
    set_(typed_->at(static_cast<float>(progress)));
}

} // namespace engine
