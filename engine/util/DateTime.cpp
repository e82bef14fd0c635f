/*
 * Converts a count of 100-ns ticks since 0001-01-01 to and from calendar parts and two fixed text
 * forms. The date parts come from the std::chrono calendar, the time parts from division and
 * remainder on the count. Both parsers run a TextReader over the whole text, ask it once at the
 * end whether everything matched, then hand the numbers to fromParts. The range checks for the
 * date and time sit there, so parsed text obeys the same limits as parts given directly.
 */
#include "engine/util/DateTime.h"

#include "engine/util/NumberText.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
constexpr int kFractionDigits = 7;
constexpr sys_days kFirstDay = sys_days(std::chrono::year(kMinYear) / 1 / 1);
constexpr sys_days kLastDay = sys_days(std::chrono::year(kMaxYear) / 12 / 31);

// Division drops the time of day and leaves whole days since the first day: one and a half days of
// ticks give 1, so January 2 of year 1. The count must not be negative, because division rounds
// toward zero.
year_month_day calendarDate(std::int64_t ticks) {
    return year_month_day(kFirstDay + std::chrono::days(ticks / TimeSpan::kTicksPerDay));
}

// Reads the fixed text forms left to right; any mismatch makes it fail for good.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    // Between minDigits and maxDigits decimal digits, as many as there are.
    int digits(int minDigits, int maxDigits) {
        // A run longer than maxDigits is left for the next step to reject: with a limit of 2,
        // "123/" yields 12 and the check for "/" then meets "3". Callers ask for at most 7 digits,
        // so value cannot overflow.
        int value = 0;
        int count = 0;
        while (count < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        // The partial value is still returned, so callers must check finished() before they use
        // any number.
        if (count < minDigits) {
            failed_ = true;
        }
        return value;
    }

    void expect(std::string_view literal) {
        // pos_ never passes the end of the text, which substr requires. Near the end substr
        // returns a shorter piece, which simply compares unequal.
        if (text_.substr(pos_, literal.size()) == literal) {
            pos_ += literal.size();
        } else {
            failed_ = true;
        }
    }

    // Unlike expect, a mismatch here is no failure, so the caller can try another literal at the
    // same position.
    bool accept(std::string_view literal) {
        if (failed_ || text_.substr(pos_, literal.size()) != literal) {
            return false;
        }
        pos_ += literal.size();
        return true;
    }

    // Also requires that no text is left over, so trailing characters reject the whole input.
    bool finished() const { return !failed_ && pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace

// The range spans 3,652,059 days, and the last tick is one less than that many days of ticks. This
// ties the literal in the header to the calendar used here.
static_assert(DateTime::kMaxTicks ==
              (kLastDay - kFirstDay + std::chrono::days(1)).count() * TimeSpan::kTicksPerDay - 1);

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int fractionTicks) {
    if (year < kMinYear || year > kMaxYear || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || fractionTicks < 0 || fractionTicks >= TimeSpan::kTicksPerSecond) {
        return std::nullopt;
    }
    // Checked before the chrono types are built, because they store month and day in a small type
    // that need not keep a large number intact.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const year_month_day date(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day)));
    // Catches days that pass the check up to 31 but that the month lacks, such as April 31, or
    // February 29 in 2023.
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = (sys_days(date) - kFirstDay).count();
    return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                    minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond + fractionTicks);
}

int DateTime::year() const {
    return static_cast<int>(calendarDate(ticks_).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(ticks_).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(ticks_).day()));
}

// The remainder strips the whole days, then the division counts whole hours. The minute and second
// getters do the same one unit lower, which works because each larger unit is a whole multiple of
// the smaller one.
int DateTime::hour() const {
    return static_cast<int>(ticks_ % TimeSpan::kTicksPerDay / TimeSpan::kTicksPerHour);
}

int DateTime::minute() const {
    return static_cast<int>(ticks_ % TimeSpan::kTicksPerHour / TimeSpan::kTicksPerMinute);
}

int DateTime::second() const {
    return static_cast<int>(ticks_ % TimeSpan::kTicksPerMinute / TimeSpan::kTicksPerSecond);
}

int DateTime::fractionTicks() const {
    return static_cast<int>(ticks_ % TimeSpan::kTicksPerSecond);
}

DateTime DateTime::addSeconds(double seconds) const {
    const std::int64_t delta = TimeSpan::fromSeconds(seconds).ticks();
    // Both values are far inside the int64 range, so the sum cannot overflow before the clamp.
    return DateTime(std::clamp<std::int64_t>(ticks_ + delta, 0, kMaxTicks));
}

// Negative when other is the later moment. Both counts lie between 0 and kMaxTicks, so the
// difference cannot overflow.
TimeSpan DateTime::operator-(const DateTime& other) const {
    return TimeSpan::fromTicks(ticks_ - other.ticks_);
}

// The zero padding gives each part the exact width parseRoundTrip demands, and seven fraction
// digits hold single ticks, so nothing is lost on the way back.
std::string DateTime::roundTripText() const {
    return padded(year(), 4) + '-' + padded(month(), 2) + '-' + padded(day(), 2) + 'T' + padded(hour(), 2) +
           ':' + padded(minute(), 2) + ':' + padded(second(), 2) + '.' +
           padded(fractionTicks(), kFractionDigits);
}

std::optional<DateTime> DateTime::parseRoundTrip(std::string_view text) {
    // The steps need no checks in between, since a failed reader stays failed.
    TextReader reader(text);
    const int year = reader.digits(4, 4);
    reader.expect("-");
    const int month = reader.digits(2, 2);
    reader.expect("-");
    const int day = reader.digits(2, 2);
    reader.expect("T");
    const int hour = reader.digits(2, 2);
    reader.expect(":");
    const int minute = reader.digits(2, 2);
    reader.expect(":");
    const int second = reader.digits(2, 2);
    reader.expect(".");
    // Exactly seven digits make one unit equal one tick, so the number serves as fractionTicks
    // without scaling.
    const int fraction = reader.digits(kFractionDigits, kFractionDigits);
    if (!reader.finished()) {
        return std::nullopt;
    }
    return fromParts(year, month, day, hour, minute, second, fraction);
}

std::string DateTime::cultureText() const {
    const int hour24 = hour();
    // Hours 0 and 12 both show as 12: 0 becomes 12 AM, 12 becomes 12 PM and 16 becomes 4 PM.
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return std::to_string(month()) + '/' + std::to_string(day()) + '/' + padded(year(), 4) + ' ' +
           std::to_string(hour12) + ':' + padded(minute(), 2) + ':' + padded(second(), 2) +
           (hour24 < 12 ? " AM" : " PM");
}

std::optional<DateTime> DateTime::parseCulture(std::string_view text) {
    TextReader reader(text);
    const int month = reader.digits(1, 2);
    reader.expect("/");
    const int day = reader.digits(1, 2);
    reader.expect("/");
    const int year = reader.digits(4, 4);
    reader.expect(" ");
    const int hour12 = reader.digits(1, 2);
    reader.expect(":");
    const int minute = reader.digits(2, 2);
    reader.expect(":");
    const int second = reader.digits(2, 2);
    reader.expect(" ");
    // PM is tried first without penalty; if it is absent, the text must say AM or the reader
    // fails.
    const bool afternoon = reader.accept("PM");
    if (!afternoon) {
        reader.expect("AM");
    }
    // The hour needs its own check here, because the remainder below would turn 13 into a valid 1.
    if (!reader.finished() || hour12 < 1 || hour12 > 12) {
        return std::nullopt;
    }
    // Undoes the 12-hour form: 12 AM gives 0, 12 PM gives 12 and 4 PM gives 16.
    const int hour = hour12 % 12 + (afternoon ? 12 : 0);
    return fromParts(year, month, day, hour, minute, second);
}

} // namespace engine
