/*
 * Converts numbers to text and back through to_chars and from_chars, which ignore the locale. Both
 * floating-point writers handle NaN and infinity first, since the digit work after that needs
 * finite values. floatText takes the shortest scientific form apart and lets plainText lay out the
 * digits, while fixedText prints the exact value and rounds the decimal text itself. The parsers
 * share parseWhole, which trims, drops a plus sign and accepts the text only if all the rest is
 * consumed. No state is kept between calls.
 */
#include "engine/util/NumberText.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Decimal exponents written without exponent form: 1E-05 up to (not including) 1E+15.
constexpr int kMinPlainExponent = -5;
constexpr int kMaxPlainExponent = 14;
constexpr std::string_view kWhitespace = " \t\r\n\v\f";

std::optional<std::string> nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return std::nullopt;
}

// Lays the significant digits d1d2d3... of d1.d2d3 x 10^exponent out without an exponent.
std::string plainText(bool negative, std::string_view digits, int exponent) {
    std::string text = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // With the digits "15", exponent -2 gives 0.015, exponent 3 gives 1500 and exponent 0 gives
    // 1.5.
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text += digits;
    } else if (exponent + 1 >= count) {
        text += digits;
        text.append(static_cast<size_t>(exponent + 1 - count), '0');
    } else {
        text += digits.substr(0, static_cast<size_t>(exponent + 1));
        text += '.';
        text += digits.substr(static_cast<size_t>(exponent + 1));
    }
    return text;
}

// Digits after the point needed to write the double exactly: one per binary fraction bit.
int exactFractionDigits(double value) {
    if (value == 0) {
        return 0;
    }
    // 0.375 is 0.75 x 2^-1, so bits is 3 x 2^51 with 51 trailing zeros, and -1 - 53 + 51 = -3
    // means three digits.
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int lowestBit = exponent - 53 + std::countr_zero(bits);
    return lowestBit < 0 ? -lowestBit : 0;
}

// Adds one unit in the last digit of a plain decimal text, carrying through nines.
void incrementLastDigit(std::string& text) {
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == '.') {
            continue;
        }
        // Reaching the sign means that all digits were nines: -9 has become -0, and a 1 after the
        // sign makes it -10. The insert invalidates the iterator, so the loop must end here.
        if (*it == '-') {
            text.insert(it.base(), '1');
            return;
        }
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // No sign and nothing but nines, as when 9.99 has become 0.00 and now turns into 10.00.
    text.insert(text.begin(), '1');
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

// from_chars takes '-' but not '+': drop a single '+' unless another sign follows it.
std::optional<std::string_view> withoutPlus(std::string_view text) {
    if (text.empty() || text.front() != '+') {
        return text;
    }
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') {
        return std::nullopt;
    }
    return text;
}

// Extra arguments go on to from_chars: none for integers, the format for floats. "12a" fails
// because reading stops early, and "2147483648" fails for a 32-bit int as out of range.
template <typename T, typename... Format>
std::optional<T> parseWhole(std::string_view text, Format... format) {
    const std::optional<std::string_view> body = withoutPlus(trimmed(text));
    if (!body || body->empty()) {
        return std::nullopt;
    }
    T value{};
    const char* end = body->data() + body->size();
    const auto [stop, error] = std::from_chars(body->data(), end, value, format...);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string floatText(float value) {
    if (std::optional<std::string> text = nonFiniteText(value)) {
        return *text;
    }
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    assert(error == std::errc{});
    std::string scientific(buffer, end);

    const size_t exponentAt = scientific.find('e');
    int exponent = 0;
    // Skips the e and the sign, because from_chars does not take a plus; the sign is applied
    // afterwards. 150 arrives as 1.5e+02, giving the digits 15 and exponent 2.
    const char* exponentDigits = scientific.data() + exponentAt + 2;
    std::from_chars(exponentDigits, scientific.data() + scientific.size(), exponent);
    if (scientific[exponentAt + 1] == '-') {
        exponent = -exponent;
    }
    if (exponent < kMinPlainExponent || exponent > kMaxPlainExponent) {
        scientific[exponentAt] = 'E';
        return scientific;
    }

    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : std::string_view(scientific).substr(0, exponentAt)) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return plainText(negative, digits, exponent);
}

std::string fixedText(double value, int decimals) {
    assert(decimals >= 0);
    if (std::optional<std::string> text = nonFiniteText(value)) {
        return *text;
    }
    // to_chars rounds exact ties to even; printing every digit of the exact value first lets the
    // rounding below take halves away from zero instead.
    const int precision = std::max(decimals, exactFractionDigits(value));
    // The largest double has 309 digits before the point, so 400 extra characters also cover the
    // sign and the point.
    std::string text(static_cast<size_t>(precision) + 400, '\0');
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision);
    assert(error == std::errc{});
    text.resize(static_cast<size_t>(end - text.data()));

    if (precision > decimals) {
        const size_t point = text.find('.');
        // One digit decides, since the text holds the value exactly: 0.125 to two decimals drops a
        // 5 and becomes 0.13. The point is present here, because precision is above decimals and
        // so at least 1.
        const bool roundUp = text[point + static_cast<size_t>(decimals) + 1] >= '5';
        // With no decimals the point goes too, so 2.5 is cut to 2 and then raised to 3.
        text.resize(decimals == 0 ? point : point + static_cast<size_t>(decimals) + 1);
        if (roundUp) {
            incrementLastDigit(text);
        }
    }
    // A value that rounds to zero reads as "0.00", not "-0.00".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string padded(int value, int width) {
    // Widened first, because the lowest int has no positive counterpart in int.
    const long long wide = value;
    const unsigned long long magnitude =
        wide < 0 ? static_cast<unsigned long long>(-wide) : static_cast<unsigned long long>(wide);
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, magnitude);
    assert(error == std::errc{});
    const int count = static_cast<int>(end - digits);

    std::string text = value < 0 ? "-" : "";
    if (width > count) {
        text.append(static_cast<size_t>(width - count), '0');
    }
    text.append(digits, end);
    return text;
}

std::string groupedNumber(long long value) {
    return value == 0 ? std::string("0") : groupedText(value);
}

std::string groupedText(long long value) {
    if (value == 0) {
        return {};
    }
    // Unsigned negation keeps the most negative value representable.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, magnitude);
    assert(error == std::errc{});
    const int count = static_cast<int>(end - digits);

    std::string text = value < 0 ? "-" : "";
    for (int i = 0; i < count; ++i) {
        // A comma goes where the digits left number a multiple of three: 1234567 has 6 left at i =
        // 1 and 3 at i = 4. The i > 0 test keeps 123456 from starting with one.
        if (i > 0 && (count - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view boolText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    std::optional<float> value = parseWhole<float>(text, std::chars_format::general);
    // from_chars also reads "inf" and "nan"; neither belongs in game data.
    if (value && !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::string vectorText(float x, float y, float z) {
    std::string text = "(";
    // Rounding follows fixedText, so 0.25 shows as 0.3 and -0.04 as 0.0.
    text.append(fixedText(x, 1)).append(", ").append(fixedText(y, 1)).append(", ").append(fixedText(z, 1));
    text += ')';
    return text;
}

} // namespace engine
