/*
 * Checks that text files are replaced whole or not at all, and that failures reach the log. A hook
 * called during the write, before the rename, lets a test look at the temporary file and force a
 * failure.
 */
#include "engine/platform/TextFile.h"
#include "engine/platform/TempDir.h"
#include "engine/util/Log.h"
#include "engine/util/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TextFileTest : public testing::Test {
protected:
    // The hook outlives a test unless cleared, and the one set below refers to a local variable of
    // its test.
    void TearDown() override { setAtomicWriteHook({}); }

    std::filesystem::path file() const { return dir_.path() / "save.json"; }
    std::filesystem::path temporary() const { return dir_.path() / "save.json.tmp"; }

    TempDir dir_;
    LogCapture log_;
};

} // namespace

TEST_F(TextFileTest, WrittenTextReadsBackByteForByte) {
    // The length 15 is given because the literal holds a zero byte, where a plain conversion would
    // stop after 13.
    const std::string text = std::string("{\"coins\": 5}\n\0\xff", 15) + std::string(200000, 'z');
    ASSERT_TRUE(writeTextFileAtomic(file(), text));
    EXPECT_EQ(readTextFile(file()), text);

    ASSERT_TRUE(writeTextFileAtomic(file(), ""));
    EXPECT_EQ(readTextFile(file()), "");
    EXPECT_FALSE(std::filesystem::exists(temporary()));
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(TextFileTest, FailureBeforeTheRenameLeavesTheOldFileIntact) {
    ASSERT_TRUE(writeTextFileAtomic(file(), "old save"));
    std::optional<std::string> seenByHook;
    setAtomicWriteHook([&](const std::filesystem::path& path) {
        // The new text is already complete at the path the hook receives; returning false then
        // abandons the write.
        seenByHook = readTextFile(path);
        return false;
    });

    EXPECT_FALSE(writeTextFileAtomic(file(), "new save"));
    EXPECT_EQ(seenByHook, "new save");
    EXPECT_EQ(readTextFile(file()), "old save");
    EXPECT_FALSE(std::filesystem::exists(temporary()));
    EXPECT_TRUE(Log::contains("Error: Could not save " + file().string()));

    setAtomicWriteHook({});
    EXPECT_TRUE(writeTextFileAtomic(file(), "new save"));
    EXPECT_EQ(readTextFile(file()), "new save");
}

TEST_F(TextFileTest, MissingFileIsQuietButUnreadableOneIsLogged) {
    EXPECT_EQ(readTextFile(file()), std::nullopt);
    EXPECT_TRUE(Log::captured().empty());

    // A folder exists but cannot be read as text, so it takes the logged route.
    EXPECT_EQ(readTextFile(dir_.path()), std::nullopt);
    EXPECT_TRUE(Log::contains("Error: Could not read " + dir_.path().string()));
}

TEST_F(TextFileTest, WriteIntoAMissingFolderFailsWithAnErrorLine) {
    EXPECT_FALSE(writeTextFileAtomic(dir_.path() / "missing" / "save.json", "text"));
    EXPECT_EQ(Log::captured().size(), 1U);
    EXPECT_TRUE(Log::contains("No such file or directory"));
}
