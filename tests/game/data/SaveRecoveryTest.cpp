/*
 * Damages, deletes or interrupts the save on disk and checks what the next start comes back with.
 * Progress is the number of completed levels: after play(2) the file holds two and its .bak one,
 * so a 1 after a restart means that the backup was used. The .prev copy comes from the previous
 * launch, .tmp names belong to a write under way, and rejected files are kept as .corrupt.
 * progress() reads memory, so restart() has to come first when the disk is being judged. wipe()
 * lets several cases share one test.
 */
#include "engine/ads/HouseAdNetwork.h"
#include "game/data/PlayerNotice.h"
#include "game/data/SaveFileStore.h"
#include "support/FaultyFileOps.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using testing_support::FaultyFileOps;
using testing_support::ScopedFileOps;

namespace {

using game::EconomyManager;
namespace fs = std::filesystem;

class SaveRecoveryTest : public testing_support::SaveFixture {
protected:
    /// Levels completed over the three modes: the measure of progress here.
    int progress() const {
        int n = 0;
        for (const auto& l : economy.level_details) {
            n += l.completed ? 1 : 0;
        }
        for (const auto& l : economy.level_details_For_Racing) {
            n += l.completed ? 1 : 0;
        }
        for (const auto& l : economy.level_details_For_Challenge) {
            n += l.completed ? 1 : 0;
        }
        return n;
    }
    /// Completes the next level, as a level's end would.
    void completeOne() {
        const int n = progress();
        // The fixture has two levels per mode, so counts 0 and 1 go to the first list, 2 and 3 to
        // racing, 4 and 5 to challenge. With a count of 2, for example, racing index 0 is
        // completed. All six done is the limit; a seventh call would index past the last list.
        if (n < 2) {
            economy.level_details[static_cast<std::size_t>(n)].Completed(true);
        } else if (n < 4) {
            economy.level_details_For_Racing[static_cast<std::size_t>(n - 2)].Completed(true);
        } else {
            economy.level_details_For_Challenge[static_cast<std::size_t>(n - 4)].Completed(true);
        }
    }
    /// A first run, then `levels` completions, each written through.
    void play(int levels) {
        restart();
        for (int i = 0; i < levels; ++i) {
            completeOne();
        }
    }
    // Back to a device that never ran the game. The manager goes first, with a step for its
    // destruction to take effect, and only then its files. The preferences must go too, because a
    // leftover first-run flag would turn the next start into a recovery. Restarting the log
    // capture keeps one case's lines out of the next one's checks.
    void wipe() {
        if (EconomyManager* m = EconomyManager::instance.get()) {
            engine::destroy(&m->entity());
        }
        step();
        fs::remove_all(dataDir());
        prefs() = {};
        game::PlayerNotice::resetClassState();
        engine::Log::startCapture();
    }
    bool noticeShown() const {
        const auto& posted = game::PlayerNotice::posted();
        return std::find(posted.begin(), posted.end(), game::PlayerNotice::kRecovered) != posted.end();
    }
    std::string backupPath() const { return savePath() + ".bak"; }
};

// One edit to a good save, and the reason the log must give. A null from replaces the whole text
// with to; a null to marks the case that pads the file beyond the size limit.
struct BadFile {
    const char* name;
    const char* from;
    const char* to;
    const char* why;
};

} // namespace

// Each file is one edit away from a save that played two levels; its backup holds the save after one.
TEST_F(SaveRecoveryTest, AnUnusableFileFallsBackToTheBackupAndIsKeptAside) {
    const BadFile kCases[] = {
        {"bad id in the middle", R"(<Level id="2")", R"(<Level id="abc")", "id is not a whole number"},
        {"id out of range", R"(<Vehicle id="2")", R"(<Vehicle id="9")", "id is outside the records"},
        {"empty root", nullptr, "<root/>", "has no <UserStats> section"},
        {"entity in the first value", R"(<Exp value="0")", R"(<Exp value="&zero;")",
         "value is not a whole number"},
        {"section missing", nullptr, "<root><UserStats/><Characters/></root>", "has no <Vehicles> section"},
        {"no car to drive", R"(<Vehicle id="1" unlocked="True")", R"(<Vehicle id="1" unlocked="False")",
         "no character or no car"},
        {"truncated", nullptr, "<?xml version=\"1.0\"?>\n<root>\n\t<ConfigVersion", "is not a save file"},
        {"larger than a save can be", "</root>", nullptr, "too large"},
    };
    for (const BadFile& c : kCases) {
        SCOPED_TRACE(c.name);
        wipe();
        play(2);
        const std::string backup = fileText(backupPath());
        std::string text = fileText(savePath());
        if (!c.from) {
            text = c.to;
        } else if (!c.to) {
            // The padding sits inside an XML comment, so the file stays well formed and only its
            // size can be the reason for refusing it.
            text = replaced(text, c.from,
                            "<!--" + std::string(game::SaveFileStore::kMaxBytes, 'x') + "--></root>");
        } else {
            text = replaced(text, c.from, c.to);
        }
        writeFile(savePath(), text);
        restart();
        EXPECT_EQ(progress(), 1) << "the backup's progress, not a fresh profile";
        EXPECT_EQ(fileText(savePath() + ".corrupt"), text);
        EXPECT_EQ(fileText(backupPath()), backup) << "the backup is never replaced by an unusable file";
        const auto lines = engine::Log::captured();
        // Counted before the second bad file is written below, which would log an error of its
        // own.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("Error: ") == 0; }),
                  1)
            << "one line says what was recovered";
        EXPECT_TRUE(logContains("Save file recovered: GameSave01.dat"));
        EXPECT_TRUE(logContains(c.why));
        EXPECT_TRUE(noticeShown());
        // The next bad file goes beside the first, never over it.
        writeFile(savePath(), text);
        restart();
        EXPECT_EQ(fileText(savePath() + ".corrupt2"), text);
        EXPECT_EQ(progress(), 1);
    }
}

TEST_F(SaveRecoveryTest, AMissingFileIsRestoredFromTheNewestCopyLeft) {
    struct Case {
        const char* name;
        // Suffixes added to the save path; the file at each resulting path is deleted before the
        // last start.
        std::vector<std::string> removed;
        int expected;
        bool recovered;
    };
    // Before the deletions the save holds two completions, and both .bak and .prev hold one. With
    // all three gone the progress is 0, yet it still counts as a recovery because the preferences
    // say that the game has run.
    const Case kCases[] = {
        {"backup left", {""}, 1, true},
        {"only the previous launch's copy left", {"", ".bak"}, 1, true},
        {"nothing left after a first run", {"", ".bak", ".prev"}, 0, true},
        {"everything in place", {}, 2, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        wipe();
        play(1);
        restart(); // a second launch: its first load keeps the copy of the first launch's last save
        completeOne();
        for (const std::string& suffix : c.removed) {
            fs::remove(savePath() + suffix);
        }
        const std::string backup = fileText(backupPath());
        restart();
        EXPECT_EQ(progress(), c.expected);
        EXPECT_FALSE(economy.vehicles[1].unlocked);
        EXPECT_TRUE(economy.vehicles[0].unlocked) << "a playable profile whatever was lost";
        EXPECT_EQ(noticeShown(), c.recovered);
        EXPECT_EQ(logContains("Save file recovered"), c.recovered);
        // Where the case deleted the backup there is no earlier text to compare with.
        if (!backup.empty()) {
            EXPECT_EQ(fileText(backupPath()), backup) << "the start never overwrites a good backup";
        }
        EXPECT_EQ(prefs().getInt("loadfirsttime"), 1);
    }
}

TEST_F(SaveRecoveryTest, AFinishedFirstRunFlagWithoutAnySaveRecoversInsteadOfTrustingIt) {
    // Only the flag exists, with no save and no copies, as when the files were lost but the
    // preferences survived.
    prefs().setInt("loadfirsttime", 1);
    EconomyManager& m = restart();
    EXPECT_TRUE(m.firstRun);
    EXPECT_TRUE(economy.vehicles[0].unlocked);
    EXPECT_TRUE(logContains("no usable save although the game has run before"));
    EXPECT_TRUE(noticeShown());
}

TEST_F(SaveRecoveryTest, ALeftoverTemporaryNewerThanTheFileIsTheSaveToStartFrom) {
    play(1);
    const std::string older = fileText(savePath());
    completeOne();
    const std::string newer = fileText(savePath());
    // As if the write of the newer save was killed between its sync and its rename.
    writeFile(savePath(), older);
    writeFile(savePath() + ".tmp.99.1", newer);
    // The time is set by hand because two files written moments apart may carry the same
    // timestamp, and the temporary has to be clearly newer.
    fs::last_write_time(savePath() + ".tmp.99.1", fs::last_write_time(savePath()) + std::chrono::seconds(1));
    restart();
    EXPECT_EQ(progress(), 2);
    EXPECT_FALSE(fs::exists(savePath() + ".tmp.99.1"));
    EXPECT_EQ(fileText(backupPath()), older) << "the file it replaced became the backup";
}

TEST_F(SaveRecoveryTest, APlantedLinkAtTheTemporaryNameNeverRedirectsTheSave) {
    play(1);
    const fs::path victim = dataDir() / "victim.txt";
    writeFile(victim.string(), "not the game's");
    // A plain open of this name for writing would follow the link and overwrite victim.txt, so the
    // save must neither write through it nor fail because of it.
    fs::create_symlink(victim, savePath() + ".tmp");
    completeOne();
    restart();
    EXPECT_EQ(fileText(victim.string()), "not the game's");
    EXPECT_EQ(progress(), 2);
}

// A kill at every disk step of a write, of a recovery and of a first run, then a start without faults:
// the progress is the last saved state or the one before, never less, and always playable.
TEST_F(SaveRecoveryTest, AKillAtAnyStepNeverLosesMoreThanTheSaveInProgress) {
    struct Scenario {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> action;
        // Progress values accepted after the kill. A completion on top of two may be lost or kept,
        // so 2 or 3; both recoveries start from a backup with one completion, so only 1.
        std::set<int> allowed;
    };
    const Scenario kScenarios[] = {
        {"write-through of a completion", [&] { play(2); }, [&] { completeOne(); }, {2, 3}},
        {"recovery of a truncated file",
         [&] {
             play(2);
             writeFile(savePath(), fileText(savePath()).substr(0, 200));
         },
         [&] { restart(); },
         {1}},
        {"recovery of a missing file",
         [&] {
             play(2);
             fs::remove(savePath());
         },
         [&] { restart(); },
         {1}},
        {"first run", [] {}, [&] { restart(); }, {0}},
    };
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        wipe();
        s.prepare();
        // This pass runs without a fault and only counts the disk steps, which gives the range of
        // kill points for the loop below.
        FaultyFileOps counting;
        {
            ScopedFileOps use(counting);
            s.action();
        }
        // With no steps counted the loop would not run at all and the scenario would pass without
        // testing anything.
        ASSERT_GT(counting.steps(), 0);
        for (int dieAt = 0; dieAt < counting.steps(); ++dieAt) {
            SCOPED_TRACE("killed at step " + std::to_string(dieAt));
            // Each kill starts from the same prepared state, so that step numbers mean the same
            // operation as in the counting pass.
            wipe();
            s.prepare();
            FaultyFileOps faulty(dieAt);
            {
                // Faults apply to the action alone. The preparation runs before this scope and the
                // restart after it, both with working file operations.
                ScopedFileOps use(faulty);
                s.action();
            }
            // Confirms that the kill point was really reached; otherwise the checks below would
            // only describe an undisturbed run.
            EXPECT_TRUE(faulty.died());
            // Drops the lines of the killed run, so the log check below concerns only the start
            // that follows it.
            engine::Log::startCapture();
            restart();
            EXPECT_TRUE(s.allowed.count(progress())) << "progress " << progress();
            EXPECT_TRUE(economy.vehicles[0].unlocked);
            EXPECT_FALSE(logContains("although the game has run before"))
                << "the first-run flag is only set once its save is on disk";
            // And the start after that still agrees.
            const int now = progress();
            restart();
            EXPECT_EQ(progress(), now);
        }
    }
}

// The notice waits for the platform's on-screen notice and shows there once.
TEST_F(SaveRecoveryTest, TheRecoveryNoticeShowsOnThePlatformNoticeOnce) {
    play(2);
    fs::remove(savePath());
    restart();
    ASSERT_TRUE(noticeShown());
    // No ad network exists yet, so the notice has nowhere to show in this frame and must still be
    // waiting when the module is added.
    step();
    auto& network = eng().addModule<engine::HouseAdNetwork>(engine::HouseAdSettings{});
    step();
    EXPECT_EQ(network.lastToast(), game::PlayerNotice::kRecovered);
    // Further frames give a repeated notice the chance to appear; the log must still hold exactly
    // one.
    step(5);
    const auto lines = engine::Log::captured();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("toast: ") + game::PlayerNotice::kRecovered),
              1);
}

// A file spoiled while the game runs is rewritten from memory and never becomes the backup.
TEST_F(SaveRecoveryTest, AFileSpoiledDuringPlayIsNeverCopiedToTheBackup) {
    // Level setters write by id and statistics by element, so both ways of writing have to notice
    // the spoiled file.
    for (const bool byId : {true, false}) {
        SCOPED_TRACE(byId ? "level write" : "statistic write");
        wipe();
        play(2);
        writeFile(savePath(), replaced(fileText(savePath()), R"(<Level id="1")", R"(<Level id="x")"));
        if (byId) {
            // With two levels done this completes a racing level, not the spoiled record, so the
            // damage must be noticed even when the write is aimed elsewhere.
            completeOne();
        } else {
            economy.userstats.User_Stars(9);
        }
        EXPECT_EQ(fileText(backupPath()).find(R"(id="x")"), std::string::npos);
        EXPECT_FALSE(fileText(backupPath()).empty());
        restart();
        // Either way the new value reaches the disk: a third completion with no stars, or still
        // two completions with 9 stars.
        EXPECT_EQ(progress(), byId ? 3 : 2);
        EXPECT_EQ(economy.userstats.user_Stars, byId ? 0 : 9);
        EXPECT_FALSE(logContains("Save file recovered")) << "the file in place was whole again";
    }
}

// The backup and the previous launch's copy are older than the file by the way they are made, so a
// clock set back between launches never makes one of them win over a good file.
TEST_F(SaveRecoveryTest, AClockSetBackNeverPutsACopyBeforeAGoodFile) {
    play(1);
    // This second launch makes the .prev copy with one completion; the completion after it leaves
    // one in .bak and two in the save.
    restart();
    completeOne();
    // Both copies now look a day newer than the save. Choosing by time would bring back 1 instead
    // of 2; only a leftover temporary, as tested further up, wins by being newer.
    const auto later = fs::last_write_time(savePath()) + std::chrono::hours(24);
    fs::last_write_time(backupPath(), later);
    fs::last_write_time(savePath() + ".prev", later);
    restart();
    EXPECT_EQ(progress(), 2);
    EXPECT_FALSE(logContains("Save file recovered"));
}
