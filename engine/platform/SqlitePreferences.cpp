/*
 * Keeps preferences in memory and mirrors them to an SQLite table. open() loads the rows into
 * values_, or notes their keys in malformed_ when they do not decode; from then on reads are
 * answered from memory. A write changes values_ and queues the same value in pending_, which
 * flush() or the destructor passes to writeWaiting(). A busy result leaves the queue for later,
 * while a failed one leads to rebuild(), which moves the file aside and writes all the values to a
 * new one. If that fails too, the object runs without a database and flush() counts down to the
 * next try.
 */
#include "engine/platform/SqlitePreferences.h"

#include "engine/util/Log.h"

#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine {
namespace {

// A frame never waits on another connection's lock: its changes simply wait for the next frame.
constexpr int kFrameBusyTimeoutMs = 0;
// At exit there is no next frame, so a busy file is waited out for a while.
constexpr int kExitBusyTimeoutMs = 2000;
// With kExitBusyTimeoutMs this bounds the wait for a file that stays locked: 3 tries of 2000 ms,
// about six seconds.
constexpr int kExitTries = 3;
// Flushes between tries at making a new file once none could be written (about five seconds).
constexpr int kRetryFlushes = 300;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, which decodeRow() checks. The WAL mode is why keepAside() has "-wal" and "-shm"
// files to move.
constexpr const char* kSetupSql =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);";
constexpr const char* kSelectAllSql = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// These names are stored in the file; changing one would make existing rows of that type
// malformed.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

// An empty view may have a null data pointer, which SQLite would bind as NULL rather than "".
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

// The view points into memory owned by SQLite and ends with the next step, reset or finalize of
// the statement, so callers copy what they keep.
std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string_view()
                           : std::string_view(text, sqlite3_column_bytes(statement, column));
}

// Accepts a row when its type name and its storage class agree. An "int" row holding 3000000000 is
// beyond int and gives nullopt instead of a truncated number; a "float" row may hold an integer,
// so 2 reads as 2.0.
std::optional<PreferenceValue> decodeRow(sqlite3_stmt* statement) {
    const std::string_view type = columnText(statement, 1);
    const int storage = sqlite3_column_type(statement, 2);
    if (type == kIntType && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(statement, 2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return std::optional<PreferenceValue>(std::in_place, std::in_place_type<int>,
                                                  static_cast<int>(value));
        }
    } else if (type == kFloatType && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        return std::optional<PreferenceValue>(std::in_place, std::in_place_type<float>,
                                              static_cast<float>(sqlite3_column_double(statement, 2)));
    } else if (type == kStringType && storage == SQLITE_TEXT) {
        return std::optional<PreferenceValue>(std::in_place, std::in_place_type<std::string>,
                                              columnText(statement, 2));
    }
    return std::nullopt;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Moves the file aside under the first free "<file>.corrupt" name, its journal files with it.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = path;
        target += ".corrupt" + (n == 1 ? std::string() : std::to_string(n));
        std::error_code ec;
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
            continue;
        }
        std::filesystem::rename(path, target, ec);
        if (ec) {
            return std::nullopt;
        }
        // The journal may hold changes not yet moved into the main file, so it has to keep the
        // matching name. Left behind, it would sit beside the new database made at the old path.
        // Either file may be absent, so a failed rename is ignored.
        for (const char* journal : {"-wal", "-shm"}) {
            std::filesystem::path from = path;
            from += journal;
            std::filesystem::path to = target;
            to += journal;
            std::filesystem::rename(from, to, ec);
        }
        return target;
    }
    return std::nullopt;
}

} // namespace

void SqlitePreferences::DatabaseCloser::operator()(sqlite3* database) const {
    // When loading fails in open(), the select statement is finalized after the preferences object
    // has closed the database. sqlite3_close_v2 allows that order: the connection lingers until
    // its last statement is gone.
    sqlite3_close_v2(database);
}

void SqlitePreferences::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferences::SqlitePreferences(std::filesystem::path path, Database database, Statement upsert)
    : path_(std::move(path)), database_(std::move(database)), upsert_(std::move(upsert)) {}

std::unique_ptr<SqlitePreferences> SqlitePreferences::open(const std::filesystem::path& path, bool writable) {
    sqlite3* handle = nullptr;
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int opened = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite hands back a handle even when opening fails; it carries the message and must be closed.
    Database database(handle);
    // Reads the message from the local database handle, so it can serve only the checks made
    // before that handle is moved into the object.
    const auto fail = [&] {
        const char* reason = database ? sqlite3_errmsg(database.get()) : "out of memory";
        Log::error("Preferences: could not open " + path.string() + ": " + reason);
        return nullptr;
    };
    if (opened != SQLITE_OK) {
        return fail();
    }
    // Loading may wait for a lock; the frame timeout is set only once all rows are read.
    sqlite3_busy_timeout(database.get(), kExitBusyTimeoutMs);
    // A read-only open skips the set-up, so the table must already exist or preparing the select
    // fails.
    if (writable && !exec(database.get(), kSetupSql)) {
        return fail();
    }
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database.get(), kSelectAllSql, -1, &select, nullptr) != SQLITE_OK) {
        return fail();
    }
    Statement selectStatement(select);
    sqlite3_stmt* upsert = nullptr;
    const int upsertPrepared =
        sqlite3_prepare_v3(database.get(), kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    Statement upsertStatement(upsert);
    if (upsertPrepared != SQLITE_OK) {
        return fail();
    }
    std::unique_ptr<SqlitePreferences> prefs(
        new SqlitePreferences(path, std::move(database), std::move(upsertStatement)));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const std::string key(columnText(select, 0));
        if (std::optional<PreferenceValue> value = decodeRow(select)) {
            prefs->values_.emplace(key, std::move(*value));
        } else {
            prefs->malformed_.insert(key);
            Log::error("Preferences: ignoring malformed value of '" + key + "' in " + path.string());
        }
    }
    // Any end other than SQLITE_DONE means the rows are incomplete. The object is dropped rather
    // than returned, since its missing keys would read as defaults.
    if (step != SQLITE_DONE) {
        Log::error("Preferences: could not read " + path.string() + ": " +
                   sqlite3_errmsg(prefs->database_.get()));
        return nullptr;
    }
    sqlite3_busy_timeout(prefs->database_.get(), kFrameBusyTimeoutMs);
    return prefs;
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::openOrRebuild(const std::filesystem::path& path,
                                                                    const TroubleListener& listener) {
    if (auto prefs = open(path)) {
        prefs->setTroubleListener(listener);
        return prefs;
    }
    std::error_code ec;
    // Without a file there is nothing to move aside, and trying again would meet the same
    // obstacle.
    if (!std::filesystem::exists(path, ec)) {
        return nullptr;
    }
    const std::optional<std::filesystem::path> aside = keepAside(path);
    if (!aside) {
        return nullptr;
    }
    auto prefs = open(path);
    if (prefs) {
        // Set before report() so that the listener hears about this first trouble as well.
        prefs->setTroubleListener(listener);
        prefs->report(Trouble::KeptAside, "Preferences: " + path.string() + " was unusable; kept as " +
                                              aside->string() + " and started a new one");
    }
    return prefs;
}

SqlitePreferences::~SqlitePreferences() {
    // A busy try just goes round again, while a failed one or a missing database goes straight to
    // rebuild(), whatever retryIn_ says. That can call the listener, so what it captures must
    // still be alive here.
    for (int i = 0; i < kExitTries && !pending_.empty(); ++i) {
        if (!database_ || writeWaiting(kExitBusyTimeoutMs) == Outcome::Failed) {
            rebuild();
        }
    }
    if (!pending_.empty()) {
        Log::error("Preferences: " + std::to_string(pending_.size()) + " changes could not be saved to " +
                   path_.string());
    }
}

bool SqlitePreferences::hasKey(std::string_view key) const {
    // A malformed key counts as present although read() returns nullopt for it.
    return values_.find(key) != values_.end() || malformed_.find(key) != malformed_.end();
}

std::optional<PreferenceValue> SqlitePreferences::read(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void SqlitePreferences::write(std::string_view key, const PreferenceValue& value) {
    // Several writes to one key between flushes leave a single queued entry with the latest value.
    // The key also leaves malformed_, so it is never in both sets.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), value);
    if (auto it = malformed_.find(key); it != malformed_.end()) {
        malformed_.erase(it);
    }
}

void SqlitePreferences::flush() {
    if (pending_.empty()) {
        return;
    }
    if (!database_) {
        // A failed rebuild() sets the counter to 300, so the 300th flush with changes waiting
        // brings it to 0 and tries again.
        if (--retryIn_ <= 0) {
            rebuild();
        }
        return;
    }
    if (writeWaiting(kFrameBusyTimeoutMs) == Outcome::Failed) {
        rebuild();
    }
}

// Needs an open database and its prepared statement. pending_ is cleared only after a successful
// commit, so a Busy or Failed result loses no change.
SqlitePreferences::Outcome SqlitePreferences::writeWaiting(int busyTimeoutMs) {
    sqlite3* db = database_.get();
    sqlite3_busy_timeout(db, busyTimeoutMs);
    const auto outcome = [&](int code) {
        sqlite3_busy_timeout(db, kFrameBusyTimeoutMs);
        return code == SQLITE_BUSY || code == SQLITE_LOCKED ? Outcome::Busy : Outcome::Failed;
    };
    // IMMEDIATE takes the write lock at the start, so another writer's lock shows up here, before
    // any row is written.
    int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return outcome(code);
    }
    sqlite3_stmt* upsert = upsert_.get();
    for (const auto& [key, value] : pending_) {
        bindText(upsert, 1, key);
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
        code = sqlite3_step(upsert);
        // Done before the result is checked, so the shared statement is ready for the next row or
        // the next call after a failure too.
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        if (code != SQLITE_DONE) {
            exec(db, "ROLLBACK");
            return outcome(code);
        }
    }
    code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        // A commit refused as busy leaves the transaction open, and the next BEGIN would then fail
        // instead of finding a free connection.
        exec(db, "ROLLBACK");
        return outcome(code);
    }
    sqlite3_busy_timeout(db, kFrameBusyTimeoutMs);
    pending_.clear();
    return Outcome::Written;
}

void SqlitePreferences::rebuild() {
    // Copied into a string now, because the message belongs to the connection that is closed
    // below.
    const std::string reason = database_ ? sqlite3_errmsg(database_.get()) : "no file";
    // The statement goes before its connection, and both before the file is renamed.
    upsert_.reset();
    database_.reset();
    std::error_code ec;
    std::optional<std::filesystem::path> aside;
    if (std::filesystem::exists(path_, ec)) {
        aside = keepAside(path_);
    }
    if (auto fresh = open(path_)) {
        // Only the handles are taken over; whatever rows the opened file had stay in fresh and are
        // dropped. Its queue is empty, so its destructor writes nothing.
        database_ = std::move(fresh->database_);
        upsert_ = std::move(fresh->upsert_);
        // Everything in memory goes into the new file, not only what changed.
        pending_.insert(values_.begin(), values_.end());
        if (writeWaiting(kExitBusyTimeoutMs) == Outcome::Written) {
            cannotSaveReported_ = false;
            report(Trouble::KeptAside, "Preferences: " + path_.string() + " could not be written (" + reason +
                                           "); " + (aside ? "kept as " + aside->string() + ", " : "") +
                                           "made again from memory");
            return;
        }
        // With no database, flush() takes the countdown path; the queue still holds every value
        // for the next try.
        upsert_.reset();
        database_.reset();
    }
    retryIn_ = kRetryFlushes;
    // One report covers the whole outage; a later successful rebuild clears the flag, so a new
    // outage is reported again.
    if (!cannotSaveReported_) {
        cannotSaveReported_ = true;
        report(Trouble::CannotSave, "Preferences: " + path_.string() + " cannot be written (" + reason +
                                        "); changes are kept in memory and tried again");
    }
}

void SqlitePreferences::report(Trouble trouble, const std::string& line) {
    Log::error(line);
    // The listener runs inside the call that met the trouble, which may be flush() or the
    // destructor.
    if (listener_) {
        listener_(trouble, line);
    }
}

} // namespace engine
