#pragma once

#include "engine/platform/Preferences.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Preferences in an SQLite file. Every value is read once at open and kept in memory; changes are
/// written behind the frame by flush(), all waiting changes in one transaction that never waits on a
/// lock, so a busy file costs no frame time and its changes go in once it is free. A file that cannot
/// be written any more is kept aside and made again from memory.
class SqlitePreferences : public Preferences {
public:
    enum class Trouble {
        /// The file was unusable; it is kept aside and a new one holds every value.
        KeptAside,
        /// No file can be written; the values live in memory only for now.
        CannotSave,
    };
    /// Told of each trouble with the one log line that describes it.
    using TroubleListener = std::function<void(Trouble, const std::string& line)>;

    /// Opens or creates the file and reads every value; on failure logs one error line and returns
    /// nullptr. `writable` false opens it as a write-protected file would be.
    static std::unique_ptr<SqlitePreferences> open(const std::filesystem::path& path, bool writable = true);
    /// open(), and when the file is there but unusable, keeps it aside as "<file>.corrupt" (numbered)
    /// and starts a new one; nullptr only when no file can be made at all.
    static std::unique_ptr<SqlitePreferences> openOrRebuild(const std::filesystem::path& path,
                                                            const TroubleListener& listener = {});
    /// Writes what is left, waiting a while for a busy file.
    ~SqlitePreferences() override;

    /// Whether anything is stored under key.
    bool hasKey(std::string_view key) const override;
    /// Writes the waiting changes in one transaction; a busy file leaves them waiting for the next call.
    void flush() override;
    /// Changes not yet in the file.
    std::size_t waiting() const { return pending_.size(); }
    void setTroubleListener(TroubleListener listener) { listener_ = std::move(listener); }

protected:
    /// The value under key as read at open or set since.
    std::optional<PreferenceValue> read(std::string_view key) const override;
    /// Keeps the value and queues it for the next flush.
    void write(std::string_view key, const PreferenceValue& value) override;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    SqlitePreferences(std::filesystem::path path, Database database, Statement upsert);
    enum class Outcome { Written, Busy, Failed };
    Outcome writeWaiting(int busyTimeoutMs);
    void rebuild();
    void report(Trouble trouble, const std::string& line);

    std::filesystem::path path_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    // Keys whose stored row could not be read: present, but read as the default.
    std::set<std::string, std::less<>> malformed_;
    std::map<std::string, PreferenceValue, std::less<>> pending_;
    TroubleListener listener_;
    // Flushes left before another try at making a file, once none could be written.
    int retryIn_ = 0;
    bool cannotSaveReported_ = false;
    // Declared before the statement so it is closed after it is finalized.
    Database database_;
    Statement upsert_;
};

} // namespace engine
