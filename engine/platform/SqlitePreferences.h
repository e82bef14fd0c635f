#pragma once

#include "engine/platform/Preferences.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Preferences in an SQLite file, read fresh on every get so other processes' writes are seen.
class SqlitePreferences : public Preferences {
public:
    /// Opens or creates the file; on failure logs one error line and returns nullptr.
    static std::unique_ptr<SqlitePreferences> open(const std::filesystem::path& path);

    /// Whether anything is stored under key.
    bool hasKey(std::string_view key) const override;

protected:
    /// The value under key; nullopt when missing, and also (with an error line) when the row is malformed.
    std::optional<PreferenceValue> read(std::string_view key) const override;
    /// Upserts the value in its own transaction; a failure logs one error line.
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

    SqlitePreferences(std::filesystem::path path, Database database, Statement select, Statement upsert);
    std::string failure(std::string_view action, std::string_view key) const;

    std::filesystem::path path_;
    // Declared before the statements so it is closed after they are finalized.
    Database database_;
    Statement select_;
    Statement upsert_;
};

} // namespace engine
