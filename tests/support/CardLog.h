#pragma once

#include "engine/util/Log.h"
#include "game/rewards/CardsConfig.h"

#include <map>
#include <sstream>
#include <string>

namespace testing_support {

/// What the revealed cards gave, read back from the log: coins, and cards per store key.
struct CardLog {
    int coins = 0;
    int cards = 0;
    std::map<std::string, int> keys;

    static CardLog read() {
        CardLog out;
        for (const std::string& line : engine::Log::captured()) {
            const auto at = line.find("Card revealed: ");
            if (at == std::string::npos) {
                continue;
            }
            ++out.cards;
            std::istringstream in(line.substr(at + 15));
            std::string kind;
            int index = 0;
            in >> kind >> index;
            if (kind == "coins") {
                out.coins += index;
            } else if (kind == "car") {
                // Vehicle 8's cards go to vehicle 9.
                ++out.keys[game::CardsConfig::carCardsKey(index == 8 ? 9 : index)];
            } else {
                std::string word;
                int level = 0;
                in >> word >> level;
                ++out.keys[game::CardsConfig::upgradeCardsKey(index, level)];
            }
        }
        return out;
    }
};

} // namespace testing_support
