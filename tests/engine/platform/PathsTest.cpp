/*
 * Checks how the data root is chosen and when its folders appear. A fake environment stands in for
 * the real one, so the results don't depend on the machine. Choosing a root leaves the disk alone;
 * asking for one of the folders creates it with its parents, and a failure is logged while the
 * path is still returned.
 */
#include "engine/platform/Paths.h"
#include "engine/platform/TempDir.h"
#include "engine/util/Log.h"
#include "engine/util/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using engine::Log;
using engine::Paths;

namespace {

using Environment = std::map<std::string, std::string, std::less<>>;

Paths::EnvironmentLookup lookupIn(const Environment& environment) {
    // Captures the map by value, so the lookup outlives the temporary maps passed in. A variable
    // set to "" is returned as an empty string, distinct from one that is missing.
    return [environment](std::string_view name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

} // namespace

TEST(Paths, RootComesFromTheFirstSourceThatIsSet) {
    const Environment all = {
        {"STUNTCAR_HOME", "/games/stunt"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ann"}};
    // The order is the given folder, STUNTCAR_HOME, XDG_DATA_HOME, then HOME. The first two are
    // used as they are, the others get a subfolder. An empty value counts as unset, and a relative
    // XDG_DATA_HOME is passed over.
    const struct {
        std::optional<std::filesystem::path> dataDir;
        Environment environment;
        std::filesystem::path root;
    } cases[] = {
        {"/cli/data", all, "/cli/data"},
        {std::nullopt, all, "/games/stunt"},
        {"", all, "/games/stunt"},
        {std::nullopt,
         {{"STUNTCAR_HOME", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ann"}},
         "/xdg/stuntcar"},
        {std::nullopt,
         {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/ann"}},
         "/home/ann/.local/share/stuntcar"},
        {std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/stuntcar"},
        {std::nullopt, {{"HOME", "/home/ann"}}, "/home/ann/.local/share/stuntcar"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Paths(c.dataDir, lookupIn(c.environment)).root(), c.root) << c.root;
    }
}

TEST(Paths, NothingSetFallsBackToTheWorkingFolderWithAnErrorLine) {
    LogCapture capture;
    EXPECT_EQ(Paths(std::nullopt, lookupIn({{"HOME", ""}})).root(), "stuntcar-data");
    EXPECT_TRUE(Log::contains("Error: No data folder"));
}

TEST(Paths, FoldersAreMadeWithTheirParentsWhenFirstAskedFor) {
    TempDir dir;
    const std::filesystem::path root = dir.path() / "deep" / "data";
    const Paths paths(root, lookupIn({}));
    EXPECT_FALSE(std::filesystem::exists(root));

    EXPECT_EQ(paths.persistentDataPath(), root / "persistent");
    EXPECT_EQ(paths.applicationDataPath(), root / "app");
    EXPECT_EQ(paths.temporaryCachePath(), root / "cache");
    for (const char* folder : {"persistent", "app", "cache"}) {
        EXPECT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
    }

    const Paths fresh(dir.path() / "other", lookupIn({}));
    // Returns a file path but creates the folder that holds it, so a database can be opened there
    // at once.
    EXPECT_EQ(fresh.preferencesFile(), dir.path() / "other" / "prefs.db");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "other"));
}

TEST(Paths, FolderThatCannotBeMadeIsLogged) {
    TempDir dir;
    // A plain file where the root should be makes creating any folder below it fail.
    std::ofstream(dir.path() / "file") << "not a folder";
    LogCapture capture;
    const Paths paths(dir.path() / "file", lookupIn({}));

    EXPECT_EQ(paths.persistentDataPath(), dir.path() / "file" / "persistent");
    EXPECT_TRUE(
        Log::contains("Error: Could not create folder " + (dir.path() / "file" / "persistent").string()));
}

TEST(Paths, CurrentIsWhatTheAppSet) {
    Paths::setCurrent(Paths("/set/by/app", lookupIn({})));
    EXPECT_EQ(Paths::current().root(), "/set/by/app");
    // The current paths are shared by the whole process, so later tests need the real ones back.
    Paths::setCurrent(Paths::fromProcessEnvironment(std::nullopt));
}
