#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TypedText.h"

#include <functional>
#include <string>

// Tweens that write text, for any text target reachable through a getter and a setter.
namespace engine::tweens {

/// Writes text on every step.
using TextSetter = std::function<void(const std::string&)>;

/// Types `end` over the text `get` reads when the tween begins, over `duration` seconds at an even pace
/// (Linear unless eased otherwise).
TweenHandle text(std::function<std::string()> get, TextSetter set, std::string end, float duration,
                 TypedTextOptions options = {});
/// Counts from `from` to `to`, writing each value through `format` (integer text unless given).
TweenHandle numberText(TextSetter set, int from, int to, float duration,
                       std::function<std::string(int)> format = {});
/// Counts from `from` to `to`, writing each value through `format` (rounded integer text unless given).
TweenHandle numberText(TextSetter set, float from, float to, float duration,
                       std::function<std::string(float)> format = {});

} // namespace engine::tweens
