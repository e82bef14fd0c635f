/*
 * Puts typed reads and writes on top of the two virtual calls, read() and write(), that a store
 * supplies. Getters go through valueOr(), which does not convert between types, and setters wrap
 * the value in the variant. A file-wide pointer selects the store that current() returns.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/MemoryPreferences.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <typename T>
T valueOr(const std::optional<PreferenceValue>& stored, T defaultValue) {
    if (stored) {
        if (const T* value = std::get_if<T>(&*stored)) {
            return *value;
        }
    }
    return defaultValue;
}

Preferences* gCurrent = nullptr;

} // namespace

Preferences& Preferences::current() {
    if (gCurrent) {
        return *gCurrent;
    }
    // Built on the first call made while no store is set, and kept until exit; its values are not
    // copied into a store set later.
    static MemoryPreferences fallback;
    return fallback;
}

void Preferences::setCurrent(Preferences* store) {
    gCurrent = store;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    return valueOr(read(key), defaultValue);
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    return valueOr(read(key), defaultValue);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    return valueOr(read(key), std::string(defaultValue));
}

void Preferences::setInt(std::string_view key, int value) {
    write(key, PreferenceValue(value));
}

int Preferences::addInt(std::string_view key, int amount, int defaultValue) {
    // Summed in long long because int could overflow: 2147483647 plus 1 gives 2147483648 here,
    // which the clamp brings back to 2147483647.
    const long long sum = static_cast<long long>(getInt(key, defaultValue)) + amount;
    const int value = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    setInt(key, value);
    return value;
}

void Preferences::setFloat(std::string_view key, float value) {
    write(key, PreferenceValue(value));
}

void Preferences::setString(std::string_view key, std::string_view value) {
    write(key, PreferenceValue(std::string(value)));
}

} // namespace engine
