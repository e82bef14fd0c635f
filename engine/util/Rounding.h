#pragma once

namespace engine {

/// Rounds to the nearest whole number, halves to the even one: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
double roundHalfEven(double value);
/// roundHalfEven as an int, saturating at the int range; NaN gives 0.
int roundHalfEvenToInt(double value);

} // namespace engine
