/*
 * Draws an index into kNames, stores that name through M_StaticPrefStrings and reads it back for
 * the 3D text. Without a text object OnEnable draws nothing, so the stored name stays.
 */
#include "game/rewards/RandomEnemyName.h"

#include "engine/render/TextMesh.h"
#include "engine/util/Random.h"
#include "game/data/M_StaticPrefStrings.h"

#include <string>

namespace game {

void RandomEnemyName::OnEnable() {
    if (tmpEnemyName) {
        ChangeEnemyName();
    }
}

void RandomEnemyName::ChangeEnemyName() {
    const auto pick = engine::Random::global().range(0, static_cast<int>(kNames.size()));
    M_StaticPrefStrings::SetCurrentEnemyName(std::string(kNames[static_cast<std::size_t>(pick)]));
    if (engine::TextMesh* text = tmpEnemyName.get()) {
        text->text = M_StaticPrefStrings::GetCurrentEnemyName();
    }
}

} // namespace game
