/*
 * Stores one result of a level in memory, then passes it to the save file as text. Names picks the
 * mode's parent, element and attribute, and id picks the record, so id must be set before a setter
 * is called. No setter compares with the old value; keeping the best score or time is up to the
 * caller.
 */
#include "game/data/LevelRecord.h"

#include "engine/util/NumberText.h"
#include "game/data/WriteThrough.h"

#include <string>

namespace game {

template <const LevelSaveNames& Names>
void LevelRecord<Names>::Completed(bool v) {
    completed = v;
    writeThroughById(Names.root, Names.element, id, Names.completed, std::string(engine::boolText(v)));
}

template <const LevelSaveNames& Names>
void LevelRecord<Names>::Highscore(int v) {
    // For racing record 3, a score of 1200 becomes highScore_Racing="1200" on the Level_Racing
    // element with id 3.
    highscore = v;
    writeThroughById(Names.root, Names.element, id, Names.highScore, std::to_string(v));
}

template <const LevelSaveNames& Names>
void LevelRecord<Names>::Most_Stars(int v) {
    most_Stars = v;
    writeThroughById(Names.root, Names.element, id, Names.mostStars, std::to_string(v));
}

template <const LevelSaveNames& Names>
void LevelRecord<Names>::MostGems(int v) {
    most_gems = v;
    writeThroughById(Names.root, Names.element, id, Names.mostGems, std::to_string(v));
}

template <const LevelSaveNames& Names>
void LevelRecord<Names>::Best_time(float v) {
    best_time = v;
    writeThroughById(Names.root, Names.element, id, Names.bestTime, engine::floatText(v));
}

template <const LevelSaveNames& Names>
void LevelRecord<Names>::BailoutDistance(float v) {
    bailoutDistance = v;
    writeThroughById(Names.root, Names.element, id, Names.bailOutDistance, engine::floatText(v));
}

// The header declares these instantiations extern, so the setters are compiled only here; another
// mode needs a line in both places or its setters fail to link.
template class LevelRecord<kArcadeLevelNames>;
template class LevelRecord<kRacingLevelNames>;
template class LevelRecord<kChallengeLevelNames>;

} // namespace game
