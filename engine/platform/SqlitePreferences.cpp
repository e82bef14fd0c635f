/*
 * Stores each preference as one table row holding its key, a type name and the value. open() sets
 * up the connection and prepares one select and one upsert, which the object reuses for its later
 * calls. Each call binds its parameters, steps the statement once and lets a StatementUse reset it
 * on the way out. The const readers share the select statement, so calls on one object must not
 * overlap. Failures after opening are logged and end as a missing value or an unsaved write.
 */
#include "engine/platform/SqlitePreferences.h"

#include "engine/util/Log.h"

#include <limits>
#include <sqlite3.h>

namespace engine {
namespace {

// Long enough to wait out another process's single-row write, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 2000;

// WAL lets other processes read while one writes. The value column has no declared type, so SQLite
// keeps each value in the storage class it was bound with, which decodeRow checks. Running this on
// an existing file leaves its rows alone.
constexpr const char* kSetupSql =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);";
// decodeRow relies on this column order: type is 0, value is 1.
constexpr const char* kSelectSql = "SELECT type, value FROM prefs WHERE key = ?1";
// Type and value change together; updating only the value would leave an int row holding text,
// which decodeRow rejects.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// These names are stored in the file, so renaming one makes existing rows of that type unreadable.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

// Resets the statement when a call is done with it: a statement left mid-step would hold a read
// snapshot open and hide other processes' writes.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        // A reset alone keeps the bindings, which point into the caller's text; clearing them
        // leaves no pointer behind once the call returns.
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// An empty view may have a null data pointer, which SQLite would bind as NULL rather than "".
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive
    // until the bindings are cleared.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

// The view points into SQLite's own memory and is valid only until the statement is stepped or
// reset. A NULL column gives an empty view.
std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string_view()
                           : std::string_view(text, sqlite3_column_bytes(statement, column));
}

// The statement must be standing on a row. Gives nullopt when the type name is unknown or does not
// fit the storage class.
std::optional<PreferenceValue> decodeRow(sqlite3_stmt* statement) {
    const std::string_view type = columnText(statement, 0);
    // Asked before the value is fetched, because fetching may convert it and make the reported
    // storage class meaningless.
    const int storage = sqlite3_column_type(statement, 1);
    if (type == kIntType && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(statement, 1);
        // SQLite integers have 64 bits: a stored 3000000000 does not fit an int, so it falls
        // through to nullopt instead of wrapping.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return std::optional<PreferenceValue>(std::in_place, std::in_place_type<int>,
                                                  static_cast<int>(value));
        }
    } else if (type == kFloatType && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        // Integer storage is accepted too, so a float row holding 2 reads as 2.0.
        return std::optional<PreferenceValue>(std::in_place, std::in_place_type<float>,
                                              static_cast<float>(sqlite3_column_double(statement, 1)));
    } else if (type == kStringType && storage == SQLITE_TEXT) {
        // Copies the text, since the view does not survive the reset that follows.
        return std::optional<PreferenceValue>(std::in_place, std::in_place_type<std::string>,
                                              columnText(statement, 1));
    }
    return std::nullopt;
}

} // namespace

void SqlitePreferences::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void SqlitePreferences::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferences::SqlitePreferences(std::filesystem::path path, Database database, Statement select,
                                     Statement upsert)
    : path_(std::move(path)), database_(std::move(database)), select_(std::move(select)),
      upsert_(std::move(upsert)) {}

std::unique_ptr<SqlitePreferences> SqlitePreferences::open(const std::filesystem::path& path) {
    sqlite3* handle = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a handle even when opening fails; it carries the message and must be closed.
    Database database(handle);
    // Runs while the connection is still open, because the message belongs to it. The handle is
    // null only when SQLite could not allocate one.
    const auto fail = [&] {
        const char* reason = database ? sqlite3_errmsg(database.get()) : "out of memory";
        Log::error("Preferences: could not open " + path.string() + ": " + reason);
        return nullptr;
    };
    if (opened != SQLITE_OK) {
        return fail();
    }
    // Set before the setup SQL, which may itself meet a lock held by another process.
    sqlite3_busy_timeout(database.get(), kBusyTimeoutMs);
    if (sqlite3_exec(database.get(), kSetupSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail();
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    const int selectPrepared =
        sqlite3_prepare_v3(database.get(), kSelectSql, -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr);
    // Wrapped before the result is checked, and declared after the connection, so each early
    // return finalizes the statement first and closes the connection second.
    Statement selectStatement(select);
    if (selectPrepared != SQLITE_OK) {
        return fail();
    }
    const int upsertPrepared =
        sqlite3_prepare_v3(database.get(), kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    Statement upsertStatement(upsert);
    if (upsertPrepared != SQLITE_OK) {
        return fail();
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SqlitePreferences>(new SqlitePreferences(
        path, std::move(database), std::move(selectStatement), std::move(upsertStatement)));
}

bool SqlitePreferences::hasKey(std::string_view key) const {
    StatementUse use(select_.get());
    bindText(select_.get(), 1, key);
    const int result = sqlite3_step(select_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Log::error(failure("read", key));
    }
    // True even for a row that read() would reject as malformed; false after a failed step.
    return result == SQLITE_ROW;
}

std::optional<PreferenceValue> SqlitePreferences::read(std::string_view key) const {
    StatementUse use(select_.get());
    bindText(select_.get(), 1, key);
    const int result = sqlite3_step(select_.get());
    if (result == SQLITE_DONE) {
        return std::nullopt;
    }
    if (result != SQLITE_ROW) {
        Log::error(failure("read", key));
        return std::nullopt;
    }
    // Must happen before the StatementUse goes out of scope and resets the row away.
    std::optional<PreferenceValue> value = decodeRow(select_.get());
    if (!value) {
        Log::error("Preferences: ignoring malformed value of '" + std::string(key) + "' in " +
                   path_.string());
    }
    return value;
}

void SqlitePreferences::write(std::string_view key, const PreferenceValue& value) {
    sqlite3_stmt* upsert = upsert_.get();
    StatementUse use(upsert);
    bindText(upsert, 1, key);
    // The last branch takes whatever is neither int nor float to be a string; a fourth alternative
    // in PreferenceValue would make std::get throw there.
    if (const int* number = std::get_if<int>(&value)) {
        bindText(upsert, 2, kIntType);
        sqlite3_bind_int64(upsert, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        bindText(upsert, 2, kFloatType);
        sqlite3_bind_double(upsert, 3, *real);
    } else {
        bindText(upsert, 2, kStringType);
        bindText(upsert, 3, std::get<std::string>(value));
    }
    // The upsert returns no rows, so success is reported as DONE on the first step.
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        Log::error(failure("save", key));
    }
}

// Reads the connection's latest error, so call it before any other SQLite call on that connection,
// including the reset.
std::string SqlitePreferences::failure(std::string_view action, std::string_view key) const {
    return "Preferences: could not " + std::string(action) + " '" + std::string(key) + "' in " +
           path_.string() + ": " + sqlite3_errmsg(database_.get());
}

} // namespace engine
