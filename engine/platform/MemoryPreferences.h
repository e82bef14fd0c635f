#pragma once

#include "engine/platform/Preferences.h"

#include <functional>
#include <map>

namespace engine {

/// Preferences kept in memory only: for tests, and the fallback when the preferences file cannot be opened.
class MemoryPreferences : public Preferences {
public:
    /// Whether anything is stored under key.
    bool hasKey(std::string_view key) const override;

protected:
    /// The value under key, nullopt when missing.
    std::optional<PreferenceValue> read(std::string_view key) const override;
    /// Stores the value under key.
    void write(std::string_view key, const PreferenceValue& value) override;

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

} // namespace engine
