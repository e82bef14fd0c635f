#include "game/scenes/CheckpointMaker.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/level/checkpoint.h"
#include "game/scenes/StuntRunUp.h"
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
    const int count = static_cast<int>(track.childCount());
    const int stride = gap + 1;
    auto fits = [&](int k) {
        const engine::Entity* slot = track.child(static_cast<std::size_t>(k))->findChild(kSlot);
        return slot && StuntRunUp::fits(track, static_cast<std::size_t>(k), *slot);
    };
    auto put = [&](int k, engine::Vector3 at) {
        auto cp = kCheckpoint();
        cp->transform().setLocalPosition(at);
        track.child(static_cast<std::size_t>(k))->addChild(std::move(cp));
        placed.push_back(k);
    };
    for (int i = gap; i < count; i += stride) {
        const engine::Entity* slot = track.child(static_cast<std::size_t>(i))->findChild(kSlot);
        if (!slot) {
            continue;
        }
        const engine::Vector3 at = slot->transform().localPosition();
        if (fits(i)) {
            put(i, at);
            continue;
        }
        const int floor = placed.empty() ? -1 : placed.back();
        // A slot too close to the stunt ahead moves back along level road just far enough to leave a
        // revived car its run-up, so it meets the stunt at the speed the stunt is laid out for.
        if (const auto back = StuntRunUp::pullBack(track, static_cast<std::size_t>(i), *slot, floor)) {
            put(static_cast<int>(back->first), {at.x, at.y, back->second});
            continue;
        }
        // Failing that, the nearest slot on plain road or a landing's run-out (earlier first) between the
        // last checkpoint and the next pick that leaves the run-up takes it; none, no checkpoint. A
        // hazard's own slot is never a stand-in: the car revived there would meet the hazard from rest.
        for (int step = 1; step < stride * 2; ++step) {
            const int k = i + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
            const bool inReach = k > floor && k < count && k < i + stride;
            if (inReach && StuntRunUp::onRoad(track.child(static_cast<std::size_t>(k))->name()) && fits(k)) {
                put(k,
                    track.child(static_cast<std::size_t>(k))->findChild(kSlot)->transform().localPosition());
                break;
            }
        }
    }
    return placed;
}

} // namespace game
