#pragma once

#include "game/data/SaveFileNames.h"

namespace game {

/// Fields and write-through properties shared by the level records of the three modes; `Names` says
/// which save-file element and attributes the mode uses.
template <const LevelSaveNames& Names>
class LevelRecord {
public:
    int id = 0;
    bool completed = false;
    int highscore = 0;
    float best_time = 0.0f;
    float bailoutDistance = 0.0f;
    int most_Stars = 0;
    int most_gems = 0;
    int Reward_coins = 200;

    /// Each setter writes the field, then that attribute of the save file.
    bool Completed() const { return completed; }
    void Completed(bool v);
    int Highscore() const { return highscore; }
    void Highscore(int v);
    int Most_Stars() const { return most_Stars; }
    void Most_Stars(int v);
    /// Written to the save file but never read back at load.
    int MostGems() const { return most_gems; }
    void MostGems(int v);
    float Best_time() const { return best_time; }
    void Best_time(float v);
    float BailoutDistance() const { return bailoutDistance; }
    void BailoutDistance(float v);

    /// The save-file names of this mode.
    static constexpr const LevelSaveNames& saveNames() { return Names; }
};

extern template class LevelRecord<kArcadeLevelNames>;
extern template class LevelRecord<kRacingLevelNames>;
extern template class LevelRecord<kChallengeLevelNames>;

/// An Arcade level record.
class LevelDetails : public LevelRecord<kArcadeLevelNames> {};

/// A Racing level record.
class LevelDetails_Racing : public LevelRecord<kRacingLevelNames> {};

/// A Challenge level record, with the flip and time targets (not saved).
class LevelDetails_Challenge : public LevelRecord<kChallengeLevelNames> {
public:
    int required_front_flips = 0;
    int required_back_flips = 0;
    int required_time_to_complete = 0;

    int RequiredFrontFlips() const { return required_front_flips; }
    void RequiredFrontFlips(int v) { required_front_flips = v; }
    int RequiredBackFlips() const { return required_back_flips; }
    void RequiredBackFlips(int v) { required_back_flips = v; }
    int RequiredTime() const { return required_time_to_complete; }
    void RequiredTime(int v) { required_time_to_complete = v; }
};

} // namespace game
