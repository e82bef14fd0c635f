/*
 * Checks the round trip between the economy in memory and its XML save file. The fixture's
 * makeManager() and restart() create or load the save. Capitalised setters on the records, such as
 * Unlocked(true), also write the change to disk, while assigning the plain field stays in memory.
 * The tests therefore change values through setters, compare or spoil the file text, then restart
 * and look at what was loaded. A successful write leaves the former file as the .bak, which
 * decides what a later recovery can return to.
 */
#include "game/data/EconomyManager.h"
#include "engine/core/FindObject.h"
#include "engine/platform/TextFile.h"
#include "game/data/GameEconomy.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using game::EconomyManager;
using game::GameEconomy;

namespace {

namespace fs = std::filesystem;

// Compared byte for byte, so tabs, attribute order and the final line break all count. It matches
// the fixture's small economy of two characters, three vehicles and two levels per mode; a change
// to those records has to be made here too.
const char* const kFirstRunText = R"(<?xml version="1.0"?>
<root>
	<ConfigVersion value="1" />
	<UserStats>
		<Exp value="0" />
		<Level value="0" />
		<Coins value="0" />
		<Gems value="0" />
		<Stars value="0" />
		<CurrentCharacter value="0" />
		<CurrentVehicle value="0" />
	</UserStats>
	<Characters>
		<Character id="1" unlocked="True" equipped="True" />
		<Character id="2" unlocked="False" equipped="False" />
	</Characters>
	<Vehicles>
		<Vehicle id="1" unlocked="True" equipped="True" />
		<Vehicle id="2" unlocked="False" equipped="False" />
		<Vehicle id="3" unlocked="False" equipped="False" />
	</Vehicles>
	<Levels>
		<Level id="1" completed="False" highScore="0" mostStars="0" bestTime="0" bailOutDistance="0" />
		<Level id="2" completed="False" highScore="0" mostStars="0" bestTime="0" bailOutDistance="0" />
	</Levels>
	<Levels_Race_Racing>
		<Level_Racing id="1" completed_Racing="False" highScore_Racing="0" mostStars_Racing="0" bestTime_Racing="0" bailOutDistance_Racing="0" />
		<Level_Racing id="2" completed_Racing="False" highScore_Racing="0" mostStars_Racing="0" bestTime_Racing="0" bailOutDistance_Racing="0" />
	</Levels_Race_Racing>
	<Levels_Race_Challenge>
		<Level_Challenge id="1" completed_Challenge="False" highScore_Challenge="0" mostStars_Challenge="0" bestTime_Challenge="0" bailOutDistance_Challenge="0" />
		<Level_Challenge id="2" completed_Challenge="False" highScore_Challenge="0" mostStars_Challenge="0" bestTime_Challenge="0" bailOutDistance_Challenge="0" />
	</Levels_Race_Challenge>
</root>
)";

class EconomyManagerTest : public testing_support::SaveFixture {};

TEST_F(EconomyManagerTest, FirstRunWritesTheExactFileAndThePreferenceKeys) {
    EconomyManager& m = makeManager();
    EXPECT_TRUE(m.firstRun);
    EXPECT_EQ(m.PathForDocumentsFile("GameSave01.dat"), savePath()) << "the parent of the app data folder";
    EXPECT_EQ(fileText(savePath()), kFirstRunText);
    EXPECT_EQ(prefs().getInt("LevelsUnlocked"), 1);
    EXPECT_EQ(prefs().getInt("loadfirsttime"), 1);
    EXPECT_TRUE(economy.vehicles[0].equipped);
    EXPECT_FALSE(economy.vehicles[1].unlocked);
    // The second start finds the file written by the first, so it must load it rather than count
    // as another first run.
    EXPECT_FALSE(restart().firstRun);
}

TEST_F(EconomyManagerTest, ByIdWriteChangesExactlyOneAttribute) {
    makeManager();
    // Vehicle 1 stays equipped in the expected text as well: the setter changes its own record and
    // does not unequip the others.
    economy.vehicles[1].Equipped(true);
    EXPECT_EQ(fileText(savePath()),
              replaced(kFirstRunText, R"(<Vehicle id="2" unlocked="False" equipped="False" />)",
                       R"(<Vehicle id="2" unlocked="False" equipped="True" />)"));
    // Challenge levels carry their own attribute suffix, so this also shows that the write goes to
    // the right one of the three level lists.
    economy.level_details_For_Challenge[1].Best_time(12.5f);
    EXPECT_NE(fileText(savePath())
                  .find(R"(id="2" completed_Challenge="False" highScore_Challenge="0" )"
                        R"(mostStars_Challenge="0" bestTime_Challenge="12.5")"),
              std::string::npos);
    restart();
    EXPECT_TRUE(economy.vehicles[1].equipped);
    EXPECT_FLOAT_EQ(economy.level_details_For_Challenge[1].best_time, 12.5f);
}

TEST_F(EconomyManagerTest, UserStatsWriteByElementAndReloadInAnyOrder) {
    makeManager();
    economy.userstats.User_Stars(7);
    economy.userstats.User_Current_Vehicle(2);
    std::string text = fileText(savePath());
    // Swap the vehicle elements and the stats: records are matched by id and name, not by position.
    text = replaced(text, R"(<Vehicle id="1" unlocked="True" equipped="True" />)", "@1");
    // The @1 placeholder keeps the two elements apart during the swap; without it the text would
    // briefly hold two identical id 1 lines, and the next replacement could not tell them apart.
    // Vehicle 3 also comes back unlocked, so the check on vehicles[2] proves that the edited
    // element was matched by its id.
    text = replaced(text, R"(<Vehicle id="3" unlocked="False" equipped="False" />)",
                    R"(<Vehicle id="1" unlocked="True" equipped="True" />)");
    text = replaced(text, "@1", R"(<Vehicle id="3" unlocked="True" equipped="False" />)");
    writeFile(savePath(), text);
    restart();
    EXPECT_TRUE(economy.vehicles[0].equipped);
    EXPECT_TRUE(economy.vehicles[2].unlocked);
    EXPECT_EQ(economy.userstats.user_Stars, 7);
    EXPECT_EQ(economy.userstats.user_Current_Vehicle, 2);
}

TEST_F(EconomyManagerTest, ConfigVersionIsCarriedOverOrKeptWhenMissing) {
    makeManager();
    const std::string text = fileText(savePath());
    writeFile(savePath(), replaced(text, R"(<ConfigVersion value="1" />)", ""));
    EXPECT_EQ(restart().saveFileVersion, 1);
    // Starts again from the text saved before the element was removed, so the replacement finds
    // it. The 7 must survive both the load and the full rewrite by Save().
    writeFile(savePath(), replaced(text, R"(<ConfigVersion value="1" />)", R"(<ConfigVersion value="7" />)"));
    EconomyManager& m = restart();
    EXPECT_EQ(m.saveFileVersion, 7);
    m.Save();
    EXPECT_NE(fileText(savePath()).find(R"(<ConfigVersion value="7" />)"), std::string::npos);
}

TEST_F(EconomyManagerTest, MostGemsIsWrittenButNotReadBack) {
    makeManager();
    economy.level_details[0].MostGems(5);
    EXPECT_NE(fileText(savePath()).find(R"(bailOutDistance="0" mostGems="5")"), std::string::npos);
    restart();
    EXPECT_EQ(economy.level_details[0].most_gems, 0);
    // The save has no attribute for the reward, so loading must leave this value alone.
    EXPECT_EQ(economy.level_details[0].Reward_coins, 200);
}

TEST_F(EconomyManagerTest, LoadingDoesNotWriteThrough) {
    makeManager();
    const auto bak = savePath() + ".bak";
    // A write would create the backup again, so removing it first turns its absence into proof
    // that loading wrote nothing. The file time is a second, separate check.
    fs::remove(bak);
    const auto before = fs::last_write_time(savePath());
    restart();
    EXPECT_FALSE(fs::exists(bak)) << "no write happened while the values were applied";
    EXPECT_EQ(fs::last_write_time(savePath()), before);
}

TEST_F(EconomyManagerTest, ByIdFailureRebuildsFromMemoryAndRetriesOnce) {
    makeManager();
    economy.level_details[0].MostGems(3);
    economy.vehicles[2].unlocked = true; // in memory only, written by the rebuild
    // With the id unreadable, the write for vehicle 2 below cannot find its element. The manager
    // then has to rebuild the file from memory and try again, which is also how the memory-only
    // unlock of vehicle 3 reaches the disk.
    writeFile(savePath(), replaced(fileText(savePath()), R"(<Vehicle id="2")", R"(<Vehicle id="two")"));
    economy.vehicles[1].Unlocked(true);
    const std::string text = fileText(savePath());
    EXPECT_NE(text.find(R"(<Vehicle id="2" unlocked="True" equipped="False" />)"), std::string::npos);
    EXPECT_NE(text.find(R"(<Vehicle id="3" unlocked="True")"), std::string::npos);
    EXPECT_EQ(text.find("mostGems"), std::string::npos) << "the rebuild drops mostGems";
}

TEST_F(EconomyManagerTest, ByIdGivesUpAfterOneRetry) {
    makeManager();
    // The hook makes both the first attempt and the retry fail. It is global, so it has to be
    // cleared again before anything else writes.
    engine::setAtomicWriteHook([](const fs::path&) { return false; });
    economy.vehicles[1].Unlocked(true);
    engine::setAtomicWriteHook({});
    EXPECT_TRUE(logContains("failed twice"));
    EXPECT_EQ(fileText(savePath()), kFirstRunText) << "a failed write leaves the old save intact";
}

TEST_F(EconomyManagerTest, TruncatedFileIsReplacedByItsBackupAndKeptAside) {
    makeManager();
    economy.vehicles[1].Unlocked(true); // the backup now holds the first-run file
    const std::string good = fileText(savePath());
    // Half of the XML cannot be parsed. The backup is one write older, so the unlock of vehicle 2
    // is lost and the first-run text is expected back.
    writeFile(savePath(), good.substr(0, good.size() / 2));
    restart();
    EXPECT_TRUE(fs::exists(savePath() + ".corrupt"));
    EXPECT_EQ(fileText(savePath() + ".corrupt"), good.substr(0, good.size() / 2));
    EXPECT_EQ(fileText(savePath()), kFirstRunText);
    EXPECT_TRUE(logContains("started from GameSave01.dat.bak"));
}

TEST_F(EconomyManagerTest, GarbageWithoutBackupStartsAfreshAndKeepsTheFile) {
    // Written before any manager exists, so the very first load meets the bad file and there is no
    // backup to turn to.
    writeFile(savePath(), "\x01\x02 not xml at all");
    EconomyManager& m = makeManager();
    EXPECT_TRUE(m.firstRun);
    EXPECT_EQ(fileText(savePath()), kFirstRunText);
    EXPECT_EQ(fileText(savePath() + ".corrupt"), "\x01\x02 not xml at all");
    EXPECT_TRUE(logContains("starting afresh"));
}

TEST_F(EconomyManagerTest, ABadElementMakesTheWholeFileUnusableInsteadOfHalfLoadingIt) {
    makeManager();
    std::string text = fileText(savePath());
    // Characters come before vehicles in the file. A loader that applied values as it read them
    // would have unlocked character 2 before meeting vehicle 9, which lies outside the three
    // records.
    text = replaced(text, R"(<Character id="2" unlocked="False")", R"(<Character id="2" unlocked="True")");
    text = replaced(text, R"(<Vehicle id="2")", R"(<Vehicle id="9")");
    writeFile(savePath(), text);
    restart();
    EXPECT_FALSE(economy.characters[1].unlocked) << "no value of the bad file was applied";
    EXPECT_EQ(fileText(savePath() + ".corrupt"), text);
    EXPECT_EQ(fileText(savePath()), kFirstRunText) << "with no copy to fall back on it starts afresh";
    EXPECT_TRUE(logContains("id is outside the records"));
}

TEST_F(EconomyManagerTest, AWriteInterruptedBeforeTheRenameLeavesTheOldSave) {
    makeManager();
    engine::setAtomicWriteHook([](const fs::path&) { return false; });
    // Only the file is checked afterwards: the write fails before the new text takes the old
    // file's place, so the save must still read as it did after the first run.
    economy.userstats.User_Level(4);
    engine::setAtomicWriteHook({});
    EXPECT_EQ(fileText(savePath()), kFirstRunText);
}

TEST_F(EconomyManagerTest, ALaterCopyDestroysItself) {
    EconomyManager& first = makeManager();
    makeManager();
    // The second manager needs a frame to remove itself, so the count is taken after the step.
    step();
    EXPECT_EQ(EconomyManager::instance.get(), &first);
    EXPECT_EQ(engine::findObjectsOfType<EconomyManager>().size(), 1u);
    eng().scenes().loadScene(0);
    step();
    EXPECT_EQ(EconomyManager::instance.get(), &first) << "survives scene loads";
}

} // namespace
