#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the game keeps its files: one data root and fixed folders under it, created when first asked for.
class Paths {
public:
    /// Looks an environment variable up; nullopt when it is not set.
    using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

    /// Root from the override (--data-dir), else $STUNTCAR_HOME, else $XDG_DATA_HOME/stuntcar, else
    /// $HOME/.local/share/stuntcar; empty values count as unset.
    Paths(const std::optional<std::filesystem::path>& dataDirOverride, const EnvironmentLookup& environment);
    /// The same, reading this process's environment.
    static Paths fromProcessEnvironment(const std::optional<std::filesystem::path>& dataDirOverride);

    /// The data root; not created.
    const std::filesystem::path& root() const { return root_; }
    /// ROOT/persistent, for saves and anything that must survive updates.
    std::filesystem::path persistentDataPath() const;
    /// ROOT/app, for files that ship with or are unpacked by the game.
    std::filesystem::path applicationDataPath() const;
    /// ROOT/cache, for files that may be deleted at any time.
    std::filesystem::path temporaryCachePath() const;
    /// ROOT/prefs.db, with ROOT created.
    std::filesystem::path preferencesFile() const;

    /// The process-wide paths: those last set, else ones from the process environment.
    static const Paths& current();
    /// Replaces the process-wide paths; the app does this once at start-up.
    static void setCurrent(Paths paths);

private:
    std::filesystem::path root_;
};

} // namespace engine
