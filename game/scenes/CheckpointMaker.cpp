#include "game/scenes/CheckpointMaker.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/level/checkpoint.h"
#include "game/scenes/patches/PatchKit.h"

namespace game {

engine::Prefab CheckpointMaker::checkpointTemplate() {
    return [] {
        auto cp = engine::Entity::create("checkpoint");
        auto& box = cp->addComponent<engine::BoxCollider>();
        box.setSize({PatchKit::kRoadWidth, 5.0f, 2.0f});
        box.setCenter({0.0f, 2.5f, 0.0f});
        box.setIsTrigger(true);
        engine::MeshBuilder arch;
        const float span = PatchKit::kRoadWidth * 0.5f + 0.5f;
        for (const float side : {-1.0f, 1.0f}) {
            arch.box({side * span, 2.5f, 0.0f}, {0.3f, 5.0f, 0.3f});
        }
        arch.box({0.0f, 5.0f, 0.0f}, {span * 2.0f + 0.3f, 0.5f, 0.3f});
        PatchKit::visual(*cp, "Arch", arch.build(), PatchKit::Paint::Yellow);
        auto& sound = cp->addComponent<engine::AudioSource>();
        sound.setClip(engine::ClipLibrary::get("Checkpoint"));
        cp->addComponent<checkpoint>().checkpointSound = &sound;
        return cp;
    };
}

std::vector<int> CheckpointMaker::place(engine::Entity& track, int gap) {
    std::vector<int> placed;
    if (gap < 0) {
        return placed;
    }
    static const engine::Prefab kCheckpoint = checkpointTemplate();
    for (std::size_t i = static_cast<std::size_t>(gap); i < track.childCount();
         i += static_cast<std::size_t>(gap) + 1) {
        engine::Entity* patch = track.child(i);
        engine::Entity* slot = patch->findChild(kSlot);
        if (!slot) {
            continue;
        }
        auto cp = kCheckpoint();
        cp->transform().setLocalPosition(slot->transform().localPosition());
        patch->addChild(std::move(cp));
        placed.push_back(static_cast<int>(i));
    }
    return placed;
}

} // namespace game
