#pragma once

#include "engine/util/TimeSpan.h"

#include <string>

namespace engine {

/// "hh:mm:ss" of a span's hours, minutes and seconds parts, two digits each; days are not shown and a
/// negative part shows as 0.
std::string clockText(TimeSpan span);

} // namespace engine
