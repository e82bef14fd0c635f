/*
 * Checks a key-value store kept in an SQLite file from both sides: through its own getters and
 * setters, and through a second raw connection that reads or damages the table directly. The
 * fixture gives the tests a temporary folder and a log capture, so error lines can be counted.
 * Stores are closed by letting their pointer go out of scope, which is why several tests wrap the
 * writes in a block before looking at the file again.
 */
#include "engine/platform/SqlitePreferences.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/TextFile.h"
#include "engine/util/Log.h"
#include "engine/util/LogCapture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

class SqlitePreferencesTest : public testing::Test {
protected:
    std::filesystem::path file() const { return dir_.path() / "prefs.db"; }

    // Runs SQL on the file through a separate raw connection, as another tool would.
    void runSql(const char* sql) const {
        // ASSERT_EQ leaves only this helper, not the calling test. sqlite3_open creates a missing
        // file, so this also works before any store has been opened.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // The first column of the first row the query gives, read through a separate raw connection.
    std::string queryText(const char* sql) const {
        sqlite3* db = nullptr;
        sqlite3_open(file().c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        std::string text;
        // A failed prepare or an empty result leaves the text empty, so the caller's comparison
        // fails rather than this helper.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The text was copied above because SQLite's pointer dies with the statement. The
        // statement must go before the connection, since sqlite3_close refuses while one is
        // outstanding.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return text;
    }

    TempDir dir_;
    LogCapture log_;
};

} // namespace

TEST_F(SqlitePreferencesTest, ValuesSurviveClosingAndReopening) {
    {
        auto prefs = SqlitePreferences::open(file());
        ASSERT_NE(prefs, nullptr);
        prefs->setInt("laps", 3);
        prefs->setFloat("volume", 0.75f);
        prefs->setString("car", "Rocket");
        prefs->setInt("laps", 4);
    }
    auto reopened = SqlitePreferences::open(file());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("laps"), 4);
    EXPECT_EQ(reopened->getFloat("volume"), 0.75f);
    EXPECT_EQ(reopened->getString("car"), "Rocket");
}

TEST_F(SqlitePreferencesTest, FileHoldsOneTypedRowPerKeyInWalMode) {
    {
        auto prefs = SqlitePreferences::open(file());
        ASSERT_NE(prefs, nullptr);
        prefs->setInt("laps", 3);
        prefs->setFloat("volume", 0.5f);
        prefs->setString("car", "Rocket");
        // Reuses a key that held an int, so the row must change type in place: four writes, three
        // rows.
        prefs->setString("laps", "three");
    }
    // WAL mode is recorded in the file itself, so a fresh connection reports it too.
    EXPECT_EQ(queryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryText("SELECT count(*) FROM prefs"), "3");
    EXPECT_EQ(queryText("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'volume'"), "float:real");
    EXPECT_EQ(queryText("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'laps'"), "string:text");
    EXPECT_EQ(queryText("SELECT type || ':' || value FROM prefs WHERE key = 'car'"), "string:Rocket");
}

TEST_F(SqlitePreferencesTest, SeesAWriteFromAnotherProcess) {
    auto prefs = SqlitePreferences::open(file());
    ASSERT_NE(prefs, nullptr);
    prefs->setInt("laps", 1);
    // Reads the old value before the fork, so a store that answered from a stale cached copy would
    // fail below.
    ASSERT_EQ(prefs->getInt("laps"), 1);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool written = false;
        {
            // The child opens its own store because an SQLite connection must not be carried
            // across a fork. The inner block closes it before the process ends.
            auto other = SqlitePreferences::open(file());
            if (other != nullptr) {
                other->setInt("laps", 2);
                other->setString("writer", "child");
                written = other->getInt("laps") == 2;
            }
        }
        // _exit skips destructors, so the child neither closes the inherited store nor deletes the
        // folder the parent still uses.
        _exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(prefs->getInt("laps"), 2);
    EXPECT_EQ(prefs->getString("writer"), "child");
}

TEST_F(SqlitePreferencesTest, MalformedRowsReadAsDefaultsWithAnErrorLine) {
    // Opened only to create the table; the temporary store closes again at the end of the
    // statement.
    ASSERT_NE(SqlitePreferences::open(file()), nullptr);
    runSql("INSERT INTO prefs VALUES ('text', 'int', 'abc'), ('huge', 'int', 10000000000), "
           "('odd', 'bool', 1), ('null', 'string', NULL), ('whole', 'float', 2)");
    auto prefs = SqlitePreferences::open(file());
    ASSERT_NE(prefs, nullptr);

    EXPECT_EQ(prefs->getInt("text", -1), -1);
    EXPECT_EQ(prefs->getInt("huge", -1), -1);
    EXPECT_EQ(prefs->getInt("odd", -1), -1);
    EXPECT_EQ(prefs->getString("null", "none"), "none");
    // One line each for text, huge, odd and null. 10000000000 is past the 32-bit limit of
    // 2147483647, while the whole number 2 is accepted as a float and adds no line.
    EXPECT_EQ(Log::captured().size(), 4U);
    EXPECT_TRUE(Log::contains("Error: Preferences: ignoring malformed value of 'huge'"));
    EXPECT_TRUE(prefs->hasKey("odd"));
    EXPECT_EQ(prefs->getFloat("whole"), 2.0f);
}

TEST_F(SqlitePreferencesTest, UnusableFilesFailToOpenWithOneErrorLine) {
    ASSERT_TRUE(writeTextFileAtomic(file(), std::string(4096, 'x')));
    EXPECT_EQ(SqlitePreferences::open(file()), nullptr);
    // SQLite creates a missing file but not a missing folder.
    EXPECT_EQ(SqlitePreferences::open(dir_.path() / "missing" / "prefs.db"), nullptr);

    const std::vector<std::string> lines = Log::captured();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Error: Preferences: could not open " + file().string() + ": file is not a database");
    EXPECT_NE(lines[1].find("could not open " + (dir_.path() / "missing").string()), std::string::npos);
}

TEST_F(SqlitePreferencesTest, TableWithAnotherLayoutFailsToOpen) {
    runSql("CREATE TABLE prefs(name TEXT)");
    EXPECT_EQ(SqlitePreferences::open(file()), nullptr);
    EXPECT_TRUE(Log::contains("Error: Preferences: could not open"));
}
