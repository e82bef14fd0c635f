/*
 * Chooses one data root when a Paths object is built and derives the fixed folders from it on
 * request. The environment is reached through a lookup function, so one resolution order serves
 * both the real process and a substitute. Each folder getter tries to create its folder on every
 * call and returns the path even when that fails. The process-wide instance sits in a single slot,
 * filled by setCurrent or by the first call to current().
 */
#include "engine/platform/Paths.h"

#include "engine/util/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kFolderName = "stuntcar";
// Used only when not even $HOME is set, so the game still runs, from the working folder.
constexpr const char* kLastResortRoot = "stuntcar-data";

std::optional<std::string> nonEmpty(const Paths::EnvironmentLookup& environment, std::string_view name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

// The first usable source wins. With no override, STUNTCAR_HOME unset, XDG_DATA_HOME=data and
// HOME=/home/u, the relative XDG value is skipped and the root is /home/u/.local/share/stuntcar.
std::filesystem::path resolveRoot(const std::optional<std::filesystem::path>& dataDirOverride,
                                  const Paths::EnvironmentLookup& environment) {
    if (dataDirOverride && !dataDirOverride->empty()) {
        return *dataDirOverride;
    }
    // Taken as the root itself, with no folder name appended, unlike the two sources below.
    if (std::optional<std::string> home = nonEmpty(environment, "STUNTCAR_HOME")) {
        return *home;
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::optional<std::string> xdg = nonEmpty(environment, "XDG_DATA_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / kFolderName;
    }
    if (std::optional<std::string> home = nonEmpty(environment, "HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / kFolderName;
    }
    Log::error(
        std::string(
            "No data folder: none of --data-dir, STUNTCAR_HOME, XDG_DATA_HOME or HOME is set; using ") +
        kLastResortRoot);
    return kLastResortRoot;
}

// A folder that already exists is no error. After a failure the path is still returned, so the
// caller meets the problem when it opens a file there.
std::filesystem::path ensureFolder(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::error("Could not create folder " + folder.string() + ": " + error.message());
    }
    return folder;
}

std::optional<Paths>& currentSlot() {
    static std::optional<Paths> paths;
    return paths;
}

} // namespace

Paths::Paths(const std::optional<std::filesystem::path>& dataDirOverride,
             const EnvironmentLookup& environment)
    : root_(resolveRoot(dataDirOverride, environment)) {}

Paths Paths::fromProcessEnvironment(const std::optional<std::filesystem::path>& dataDirOverride) {
    return Paths(dataDirOverride, [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the copy.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return value;
    });
}

std::filesystem::path Paths::persistentDataPath() const {
    return ensureFolder(root_ / "persistent");
}

std::filesystem::path Paths::applicationDataPath() const {
    return ensureFolder(root_ / "app");
}

std::filesystem::path Paths::temporaryCachePath() const {
    return ensureFolder(root_ / "cache");
}

std::filesystem::path Paths::preferencesFile() const {
    return ensureFolder(root_) / "prefs.db";
}

const Paths& Paths::current() {
    std::optional<Paths>& paths = currentSlot();
    if (!paths) {
        paths = fromProcessEnvironment(std::nullopt);
    }
    return *paths;
}

void Paths::setCurrent(Paths paths) {
    currentSlot() = std::move(paths);
}

} // namespace engine
