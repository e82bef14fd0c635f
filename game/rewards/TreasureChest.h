#pragma once

#include "engine/math/Color.h"
#include "engine/util/TimeSpan.h"

#include <cstdint>
#include <string>

namespace game {

/// One kind of treasure chest: its cards, how long it takes to open and the reminder it rings.
struct TreasureChest {
    enum class Chests : std::int32_t { Common = 0, Rare = 1, Epic = 2 };

    Chests ChestType = Chests::Common;
    std::int32_t NoOfCards = 1;
    std::int32_t seconds = 0;
    std::int32_t minutes = 0;
    std::int32_t hours = 0;
    std::int32_t days = 0;
    /// The reminder's body and title.
    std::string Description;
    std::string Title;
    std::string NotifyLargeImageID;
    /// The chest's wood and its metal bands, lock and hinges.
    engine::Color body = engine::Color::white();
    engine::Color trim = engine::Color::white();
    /// Days, hours, minutes and seconds together; set when the kind is read.
    engine::TimeSpan OpeningTime;

    /// The opening time of the fields above.
    engine::TimeSpan computeOpeningTime() const {
        const std::int64_t s = ((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds;
        return engine::TimeSpan::fromTicks(s * engine::TimeSpan::kTicksPerSecond);
    }
};

} // namespace game
