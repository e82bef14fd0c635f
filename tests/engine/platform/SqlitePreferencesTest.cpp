/*
 * Checks how the SQLite preferences treat their file. Values are read at open and served from
 * memory, changes collect per key, and a flush or the close writes them out. The tests look at the
 * file from outside through raw connections, a second process or a reopened store, so they see
 * what was really saved. The later ones make the file locked, unwritable or corrupt, or take away
 * its folder, and check that values survive in memory, that bad files are renamed and not deleted,
 * and that a listener hears of it.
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
        sqlite3* db = nullptr;
        // A failed ASSERT leaves this helper but not the calling test, which would go on.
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
        // A query that fails or has no rows gives an empty string, so the comparison in the caller
        // fails with the SQL visible.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The statement has to go first, as sqlite3_close refuses to close a connection with an
        // unfinalized one. Finalizing a null statement does nothing.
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
        // Four sets on three keys: the second value of laps replaces the first while it waits.
        EXPECT_EQ(prefs->waiting(), 3U) << "nothing is written until the flush, or the close";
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
        // Changes the type of an existing key, which must replace its row; hence 3 rows below and
        // not 4.
        prefs->setString("laps", "three");
    }
    // WAL mode is recorded in the database file, so a connection that did not ask for it still
    // reports it.
    EXPECT_EQ(queryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryText("SELECT count(*) FROM prefs"), "3");
    EXPECT_EQ(queryText("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'volume'"), "float:real");
    EXPECT_EQ(queryText("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'laps'"), "string:text");
    EXPECT_EQ(queryText("SELECT type || ':' || value FROM prefs WHERE key = 'car'"), "string:Rocket");
}

TEST_F(SqlitePreferencesTest, AFlushWritesOnlyTheChangedKeysSoAnotherWritersRowsStay) {
    auto prefs = SqlitePreferences::open(file());
    ASSERT_NE(prefs, nullptr);
    prefs->setInt("laps", 1);
    prefs->flush();
    ASSERT_EQ(prefs->waiting(), 0U);

    // The second writer is a real process with its own connection, since an SQLite connection must
    // not be used across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A gtest failure in the child would not reach the parent, so the result is collected here
        // and passed on as the exit code.
        bool written = false;
        {
            auto other = SqlitePreferences::open(file());
            if (other != nullptr) {
                other->setString("writer", "child");
                other->flush();
                written = other->waiting() == 0 && other->getInt("laps") == 1;
            }
        }
        // _exit skips destructors and the test runner's own exit work, so the child neither closes
        // the inherited connection nor cleans up the parent's fixture. The block above has already
        // closed its own store.
        _exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_FALSE(prefs->hasKey("writer")) << "values are read once, at open";
    // The parent's memory has no writer key. If this flush rewrote the whole table from memory,
    // the child's row would be lost.
    prefs->setInt("coins", 5);
    prefs->flush();
    prefs.reset();
    auto reopened = SqlitePreferences::open(file());
    EXPECT_EQ(reopened->getInt("laps"), 1);
    EXPECT_EQ(reopened->getInt("coins"), 5);
    EXPECT_EQ(reopened->getString("writer"), "child");
}

TEST_F(SqlitePreferencesTest, MalformedRowsReadAsDefaultsWithAnErrorLine) {
    // Opening creates the prefs table, and the temporary closes at once, leaving an empty table
    // for the raw insert.
    ASSERT_NE(SqlitePreferences::open(file()), nullptr);
    // In order: text under an int type, a number above INT_MAX (2147483647), an unknown type name,
    // a NULL string, and a whole number under a float type, which is acceptable.
    runSql("INSERT INTO prefs VALUES ('text', 'int', 'abc'), ('huge', 'int', 10000000000), "
           "('odd', 'bool', 1), ('null', 'string', NULL), ('whole', 'float', 2)");
    auto prefs = SqlitePreferences::open(file());
    ASSERT_NE(prefs, nullptr);

    EXPECT_EQ(prefs->getInt("text", -1), -1);
    EXPECT_EQ(prefs->getInt("huge", -1), -1);
    EXPECT_EQ(prefs->getInt("odd", -1), -1);
    EXPECT_EQ(prefs->getString("null", "none"), "none");
    // One line for each of the four bad rows; 'whole' reads as 2.0 and adds none.
    EXPECT_EQ(Log::captured().size(), 4U);
    EXPECT_TRUE(Log::contains("Error: Preferences: ignoring malformed value of 'huge'"));
    // A malformed row loses its value but its key still counts as present.
    EXPECT_TRUE(prefs->hasKey("odd"));
    EXPECT_EQ(prefs->getFloat("whole"), 2.0f);
}

TEST_F(SqlitePreferencesTest, UnusableFilesFailToOpenWithOneErrorLine) {
    // Plain text without the SQLite header, so the failure is in the contents; the next open fails
    // because the folder does not exist.
    ASSERT_TRUE(writeTextFileAtomic(file(), std::string(4096, 'x')));
    EXPECT_EQ(SqlitePreferences::open(file()), nullptr);
    EXPECT_EQ(SqlitePreferences::open(dir_.path() / "missing" / "prefs.db"), nullptr);

    const std::vector<std::string> lines = Log::captured();
    // Stops the test here if a line is missing, because both are indexed below.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Error: Preferences: could not open " + file().string() + ": file is not a database");
    EXPECT_NE(lines[1].find("could not open " + (dir_.path() / "missing").string()), std::string::npos);
}

TEST_F(SqlitePreferencesTest, TableWithAnotherLayoutFailsToOpen) {
    runSql("CREATE TABLE prefs(name TEXT)");
    EXPECT_EQ(SqlitePreferences::open(file()), nullptr);
    EXPECT_TRUE(Log::contains("Error: Preferences: could not open"));
}

// Another connection holds the write lock: flushes return at once with the changes still waiting, and
// once the lock is gone the next flush writes every one of them.
TEST_F(SqlitePreferencesTest, ALockedFileCostsNoWaitAndLosesNothingOnceFree) {
    auto prefs = SqlitePreferences::open(file());
    ASSERT_NE(prefs, nullptr);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &holder), SQLITE_OK);
    // Takes the write lock at once and keeps it until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int frame = 1; frame <= 100; ++frame) {
        prefs->addInt("M_No_of_Coins", 10, 500);
        prefs->flush();
    }
    EXPECT_EQ(prefs->waiting(), 1U) << "the frames' changes wait, folded into one";
    // The default 500 applies to the first add only: 500 + 100 * 10 = 1500, all of it served from
    // memory.
    EXPECT_EQ(prefs->getInt("M_No_of_Coins"), 1500);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    prefs->flush();
    EXPECT_EQ(prefs->waiting(), 0U);
    prefs.reset();
    EXPECT_EQ(SqlitePreferences::open(file())->getInt("M_No_of_Coins"), 1500);
    // A lock held by someone else is an ordinary delay, so none of the hundred blocked flushes may
    // log anything.
    EXPECT_TRUE(Log::captured().empty());
}

// A file that cannot be used is kept aside and a new one holds every value, with the player told.
TEST_F(SqlitePreferencesTest, AReadOnlyOrCorruptFileIsKeptAsideAndMadeAgain) {
    std::vector<SqlitePreferences::Trouble> told;
    const auto listener = [&](SqlitePreferences::Trouble t, const std::string&) { told.push_back(t); };
    {
        auto prefs = SqlitePreferences::open(file());
        prefs->setInt("M_No_of_Coins", 700);
    }
    {
        // Opened as a write-protected file is: it reads, and the first flush finds it cannot write.
        auto prefs = SqlitePreferences::open(file(), false);
        ASSERT_NE(prefs, nullptr);
        prefs->setTroubleListener(listener);
        EXPECT_EQ(prefs->getInt("M_No_of_Coins"), 700);
        prefs->setInt("Level1", 1);
        prefs->flush();
        // Nothing waits because the same flush moved the unwritable file aside and saved to a new
        // one.
        EXPECT_EQ(prefs->waiting(), 0U);
    }
    ASSERT_EQ(told, std::vector<SqlitePreferences::Trouble>{SqlitePreferences::Trouble::KeptAside});
    EXPECT_TRUE(std::filesystem::exists(file().string() + ".corrupt"));
    auto rebuilt = SqlitePreferences::open(file());
    // Only Level1 had changed, yet the new file must also hold the 700 read at open; writing just
    // the changed keys would lose it here.
    EXPECT_EQ(rebuilt->getInt("M_No_of_Coins"), 700);
    EXPECT_EQ(rebuilt->getInt("Level1"), 1);
    // Closes the database before its file is overwritten with junk.
    rebuilt.reset();

    told.clear();
    ASSERT_TRUE(writeTextFileAtomic(file(), std::string(4096, 'x')));
    // Given the same junk, open returns null; this call renames the file and starts an empty
    // store. The listener is passed in because the trouble arises before there is an object to set
    // it on.
    auto fresh = SqlitePreferences::openOrRebuild(file(), listener);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(told, std::vector<SqlitePreferences::Trouble>{SqlitePreferences::Trouble::KeptAside});
    // The name ending in .corrupt is taken by the first file, so the second gets a number and
    // neither overwrites the other. Its bytes must be unchanged.
    EXPECT_EQ(readTextFile(file().string() + ".corrupt2"), std::string(4096, 'x'));
    fresh->setInt("M_No_of_Coins", 3);
    fresh->flush();
    EXPECT_EQ(fresh->waiting(), 0U);
}

// With nowhere to write, the values stay in memory, the player is told once, and they reach a file as
// soon as one can be made.
TEST_F(SqlitePreferencesTest, WithNowhereToWriteTheValuesWaitInMemoryAndTheTroubleIsToldOnce) {
    const std::filesystem::path folder = dir_.path() / "gone";
    std::filesystem::create_directories(folder);
    std::vector<SqlitePreferences::Trouble> told;
    // The temporary store closes at the end of this statement, which writes the 900 before the
    // file is opened again.
    SqlitePreferences::open(folder / "prefs.db")->setInt("M_No_of_Coins", 900);
    auto prefs = SqlitePreferences::open(folder / "prefs.db", false);
    ASSERT_NE(prefs, nullptr);
    prefs->setTroubleListener([&](SqlitePreferences::Trouble t, const std::string&) { told.push_back(t); });
    // The file cannot be written and its folder has gone, so no new one can be made either.
    std::filesystem::remove_all(folder);
    prefs->setInt("M_No_of_Coins", 950);
    // Every flush in this run finds the trouble still there, but the listener must hear of it once
    // and not per frame.
    for (int frame = 0; frame < 700; ++frame) {
        prefs->flush();
    }
    EXPECT_EQ(told, std::vector<SqlitePreferences::Trouble>{SqlitePreferences::Trouble::CannotSave});
    EXPECT_EQ(prefs->getInt("M_No_of_Coins"), 950);
    EXPECT_GT(prefs->waiting(), 0U);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Retries may be spaced out over many flushes, so the loop stops early on success and allows
    // 301 calls for one to come round.
    for (int frame = 0; frame < 301 && prefs->waiting() > 0; ++frame) {
        prefs->flush();
    }
    EXPECT_EQ(prefs->waiting(), 0U);
    // The last report tells that saving works again through a new file, after the earlier
    // CannotSave.
    EXPECT_EQ(told.back(), SqlitePreferences::Trouble::KeptAside);
    prefs.reset();
    // Reads from disk through a new store, proving that the 950 set while the folder was gone did
    // arrive.
    EXPECT_EQ(SqlitePreferences::open(folder / "prefs.db")->getInt("M_No_of_Coins"), 950);
}
