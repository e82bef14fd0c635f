/*
 * Keeps preferences in a map that lives as long as the object, and hands out copies of the stored
 * values.
 */
#include "engine/platform/MemoryPreferences.h"

namespace engine {

bool MemoryPreferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<PreferenceValue> MemoryPreferences::read(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MemoryPreferences::write(std::string_view key, const PreferenceValue& value) {
    // A plain insert would leave an existing value unchanged.
    values_.insert_or_assign(std::string(key), value);
}

} // namespace engine
