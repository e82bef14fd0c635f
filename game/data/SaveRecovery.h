#pragma once

#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace game {

/// Chooses the save a start begins from, moving only forward: among the file, any temporaries a write
/// left behind, the backup and the previous launch's copy, the newest one that checks out in full wins.
/// Files that do not check out are kept aside as ".corrupt"; no step leaves the folder without a
/// usable save while one existed.
class SaveRecovery {
public:
    /// Whether a parsed save can be used; on refusal `why` says what is wrong.
    using Check = std::function<bool(const pugi::xml_document& doc, std::string& why)>;

    struct Choice {
        /// The save chosen, now also in place as the file itself; none when no candidate checked out.
        std::optional<pugi::xml_document> doc;
        /// One line saying what was recovered and kept aside; empty when the file was used as it stood.
        std::string recovery;
    };

    /// Runs the choice for the save at `path`. With `keepGeneration` the chosen save is also kept as the
    /// previous launch's copy for the next start.
    static Choice choose(const std::string& path, const Check& check, bool keepGeneration);
};

} // namespace game
