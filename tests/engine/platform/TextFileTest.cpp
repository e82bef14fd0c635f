/*
 * Saves text and reads it back to pin down what an atomic save promises: the new text is written
 * to a temporary beside the target, then renamed over it, so a failed save leaves the old file
 * whole. The tests work in a fresh temporary folder with the log captured, since errors are
 * reported there as well as in the return value. A process-wide hook lets a test step in between
 * the write and the rename.
 */
#include "engine/platform/TextFile.h"
#include "engine/platform/FileOps.h"
#include "engine/platform/TempDir.h"
#include "engine/util/Log.h"
#include "engine/util/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TextFileTest : public testing::Test {
protected:
    // The hook outlives the test that set it, along with the locals it captured by reference, so
    // it is cleared here.
    void TearDown() override { setAtomicWriteHook({}); }

    std::filesystem::path file() const { return dir_.path() / "save.json"; }
    // Whether the folder holds nothing but the file: no temporary is left behind.
    bool onlyTheFile() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            // A stray entry adds 100: the file alone gives 1, the file and a leftover give 101, an
            // empty folder gives 0.
            count += entry.path() == file() ? 1 : 100;
        }
        return count == 1;
    }

    TempDir dir_;
    LogCapture log_;
};

} // namespace

TEST_F(TextFileTest, WrittenTextReadsBackByteForByte) {
    // The explicit length 15 covers 12 characters of JSON, the newline, the null byte and 0xff.
    // Without it the string would end at the null.
    const std::string text = std::string("{\"coins\": 5}\n\0\xff", 15) + std::string(200000, 'z');
    ASSERT_TRUE(writeTextFileAtomic(file(), text));
    EXPECT_EQ(readTextFile(file()), text);

    ASSERT_TRUE(writeTextFileAtomic(file(), ""));
    EXPECT_EQ(readTextFile(file()), "");
    EXPECT_TRUE(onlyTheFile());
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(TextFileTest, FailureBeforeTheRenameLeavesTheOldFileIntact) {
    ASSERT_TRUE(writeTextFileAtomic(file(), "old save"));
    std::optional<std::string> seenByHook;
    setAtomicWriteHook([&](const std::filesystem::path& path) {
        // The hook gets the temporary's path once the new text is in it. Returning false then
        // makes the save fail before the rename.
        seenByHook = readTextFile(path);
        return false;
    });

    EXPECT_FALSE(writeTextFileAtomic(file(), "new save"));
    EXPECT_EQ(seenByHook, "new save");
    EXPECT_EQ(readTextFile(file()), "old save");
    EXPECT_TRUE(onlyTheFile());
    EXPECT_TRUE(Log::contains("Error: Could not save " + file().string()));

    setAtomicWriteHook({});
    EXPECT_TRUE(writeTextFileAtomic(file(), "new save"));
    EXPECT_EQ(readTextFile(file()), "new save");
}

TEST_F(TextFileTest, MissingFileIsQuietButUnreadableOneIsLogged) {
    EXPECT_EQ(readTextFile(file()), std::nullopt);
    EXPECT_TRUE(Log::captured().empty());

    EXPECT_EQ(readTextFile(dir_.path()), std::nullopt);
    EXPECT_TRUE(Log::contains("Error: Could not read " + dir_.path().string()));
}

TEST_F(TextFileTest, WriteIntoAMissingFolderFailsWithAnErrorLine) {
    EXPECT_FALSE(writeTextFileAtomic(dir_.path() / "missing" / "save.json", "text"));
    EXPECT_EQ(Log::captured().size(), 1U);
    EXPECT_TRUE(Log::contains("No such file or directory"));
}

TEST_F(TextFileTest, TemporaryNamesAreUniqueAndNeverFollowAPlantedLink) {
    const std::filesystem::path victim = dir_.path() / "victim";
    ASSERT_TRUE(writeTextFileAtomic(victim, "keep me"));
    EXPECT_NE(uniqueTemporaryPath(file()), uniqueTemporaryPath(file()));
    // The name older builds used, and the next name this process would pick.
    for (const std::string& planted : {file().string() + ".tmp", uniqueTemporaryPath(file()).string()}) {
        std::filesystem::create_symlink(victim, planted);
        // writeNew has to refuse a name that already exists, even as a link, or the text would
        // land in the victim.
        EXPECT_FALSE(FileOps::current().writeNew(planted, "overwritten")) << planted;
        EXPECT_EQ(readTextFile(victim), "keep me");
    }
    EXPECT_TRUE(writeTextFileAtomic(file(), "saved"));
    EXPECT_EQ(readTextFile(victim), "keep me");
    EXPECT_EQ(readTextFile(file()), "saved");
    EXPECT_TRUE(isTemporaryOf(file().string() + ".tmp", file()));
    EXPECT_TRUE(isTemporaryOf(uniqueTemporaryPath(file()), file()));
    EXPECT_FALSE(isTemporaryOf(file().string() + ".bak.tmp", file()));
    EXPECT_FALSE(isTemporaryOf(file().string() + ".tmpx", file()));
}
