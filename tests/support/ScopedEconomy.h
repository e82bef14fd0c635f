#pragma once

#include "game/data/GameEconomy.h"

namespace testing_support {

/// Empties the process-wide economy for one test and puts the old one back afterwards.
class ScopedEconomy {
public:
    ScopedEconomy() : saved_(game::GameEconomy::shared()) { game::GameEconomy::shared() = {}; }
    ~ScopedEconomy() { game::GameEconomy::shared() = saved_; }
    ScopedEconomy(const ScopedEconomy&) = delete;
    ScopedEconomy& operator=(const ScopedEconomy&) = delete;

    game::GameEconomy& get() { return game::GameEconomy::shared(); }

private:
    game::GameEconomy saved_;
};

} // namespace testing_support
