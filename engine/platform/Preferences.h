#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A stored preference; the alternative held is the type it was written with.
using PreferenceValue = std::variant<int, float, std::string>;

/// Typed key-value settings that outlive the process. Reading a key written with another type gives the
/// default. Use from one thread.
class Preferences {
public:
    virtual ~Preferences() = default;

    /// The int stored under key, or defaultValue when missing or not an int.
    int getInt(std::string_view key, int defaultValue = 0) const;
    /// The float stored under key, or defaultValue when missing or not a float.
    float getFloat(std::string_view key, float defaultValue = 0) const;
    /// The string stored under key, or defaultValue when missing or not a string.
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    /// Stores an int under key, replacing any value of any type.
    void setInt(std::string_view key, int value);
    /// Stores a float under key, replacing any value of any type.
    void setFloat(std::string_view key, float value);
    /// Stores a string under key, replacing any value of any type.
    void setString(std::string_view key, std::string_view value);
    /// Whether anything is stored under key.
    virtual bool hasKey(std::string_view key) const = 0;
    /// Adds to the int under key (defaultValue when missing), stopping at the int limits instead of
    /// wrapping; returns the new value.
    int addInt(std::string_view key, int amount, int defaultValue = 0);
    /// Writes changes that wait behind the frame; the app calls it once a frame. Stores that write at
    /// once have nothing to do.
    virtual void flush() {}

    /// The store the game uses: the one the app set, else a process-wide in-memory store.
    static Preferences& current();
    /// Sets the store the game uses (not owned); null goes back to the in-memory store.
    static void setCurrent(Preferences* store);

protected:
    /// The value under key as stored, nullopt when missing or unreadable.
    virtual std::optional<PreferenceValue> read(std::string_view key) const = 0;
    /// Stores the value under key, durably before returning.
    virtual void write(std::string_view key, const PreferenceValue& value) = 0;
};

} // namespace engine
