#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number and value text for the UI, logs and save files. None of it depends on the C++ or C locale.
namespace engine {

/// Shortest text that reads back as the same float: "1.5", "100", "-0.25"; exponent form ("1E+16")
/// only below 1E-05 or from 1E+15 up.
std::string floatText(float value);
/// Text with exactly `decimals` digits after the point, halves rounded away from zero ("3.14").
std::string fixedText(double value, int decimals);
/// The integer with at least `width` digits, zero-filled after the sign ("05", "-05", "123").
std::string padded(int value, int width);
/// The integer with a comma between thousands ("1,234", "-1,234"); zero gives an empty text.
std::string groupedText(long long value);
/// The integer with a comma between thousands, zero as "0": a balance on a label that always shows one.
std::string groupedNumber(long long value);
/// "True" or "False".
std::string_view boolText(bool value);
/// An int from text holding only an optional sign and digits, with whitespace around allowed.
std::optional<int> parseInt(std::string_view text);
/// A finite float from text such as "1.5", "-2" or "3e2"; the decimal point is always '.'.
std::optional<float> parseFloat(std::string_view text);
/// Vector text with one decimal per component: "(1.0, 2.0, 3.0)".
std::string vectorText(float x, float y, float z);

} // namespace engine
