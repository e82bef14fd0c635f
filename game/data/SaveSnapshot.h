#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace game {

class GameEconomy;
class UserStats;

/// Every value of a save file, read and checked in full before any of it reaches the economy: one value
/// that cannot be read makes the whole file unusable, so a profile is never half loaded.
class SaveSnapshot {
public:
    /// Reads `doc` against the records of `shape`; nullopt with the reason in `why` when any element has
    /// an unreadable value or an id outside the records, a section is missing, or the profile it gives
    /// has no character or no car to play with.
    static std::optional<SaveSnapshot> read(const pugi::xml_document& doc, const GameEconomy& shape,
                                            std::string& why);
    /// Puts every value into `e` through the record setters, and the file's version into `version`.
    void applyTo(GameEconomy& e, int& version) const;

    struct Owned {
        std::size_t index;
        bool unlocked;
        bool equipped;
    };
    struct Level {
        std::size_t index;
        bool completed;
        int highScore;
        int mostStars;
        float bestTime;
        float bailOut;
    };
    struct Stat {
        void (UserStats::*set)(int);
        int value;
    };

private:
    std::optional<int> version_;
    std::vector<Stat> stats_;
    std::vector<Owned> characters_;
    std::vector<Owned> vehicles_;
    std::vector<Level> arcade_;
    std::vector<Level> racing_;
    std::vector<Level> challenge_;
};

/// The element name without an XML namespace prefix.
std::string_view localName(const char* name);

} // namespace game
