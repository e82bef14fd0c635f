#include "game/scenes/TrackBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/util/Log.h"
#include "game/level/TrackIntro.h"
#include "game/level/TracksAttributes.h"
#include "game/level/helcopterlanding.h"
#include "game/scenes/CheckpointMaker.h"
#include "game/scenes/IntroShot.h"
#include "game/scenes/patches/EndPatches.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "game/scenes/patches/PatchKit.h"

#include <algorithm>
#include <charconv>

namespace game {

using engine::Entity;
using engine::Vector3;

std::vector<int> TrackBuilder::parse(std::string_view description) {
    std::vector<int> out;
    std::size_t i = 0;
    while (i < description.size()) {
        const std::size_t start = description.find_first_of("0123456789", i);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = description.find_first_not_of("0123456789", start);
        end = end == std::string_view::npos ? description.size() : end;
        int v = 0;
        if (std::from_chars(description.data() + start, description.data() + end, v).ec == std::errc()) {
            out.push_back(v);
        }
        i = end;
    }
    return out;
}

Vector3 TrackBuilder::landingPoint() {
    const PatchInfo& pad = PatchCatalogue::startPad();
    return {0.0f, kReferenceHeight + pad.size.y * 0.5f + PatchKit::deckY(pad.size.y),
            kOriginZ + EndPatches::kLandingZ};
}

std::unique_ptr<Entity> TrackBuilder::build(const std::vector<int>& patches, const std::string& name,
                                            bool introCutscene) {
    if (patches.empty()) {
        engine::Log::error("Length aur list can't be EMPTY");
        return nullptr;
    }
    auto root = Entity::create(name);
    root->transform().setLocalPosition({0.0f, 0.0f, kOriginZ});
    // The first patch sits with its base at the reference height; each next one is pushed forward by
    // half the previous size and half its own.
    const PatchInfo& first = PatchCatalogue::startPad();
    Vector3 target{0.0f, kReferenceHeight + first.size.y * 0.5f, 0.0f};
    Vector3 previous = first.size;
    auto place = [&](const PatchInfo& info, bool isFirst) {
        if (!isFirst) {
            target.z += previous.z * 0.5f + info.size.z * 0.5f;
            target.y = kReferenceHeight + info.size.y * 0.5f;
        }
        auto copy = info.prefab();
        copy->setName(info.name);
        copy->transform().setLocalPosition(target);
        root->addChild(std::move(copy));
        previous = info.size;
    };
    place(first, true);
    for (const int k : patches) {
        if (const PatchInfo* info = PatchCatalogue::at(k)) {
            place(*info, false);
        } else {
            engine::Log::error("TrackBuilder: no patch " + std::to_string(k) + " in " + name);
        }
    }
    place(PatchCatalogue::finish(), false);
    // One meadow under the whole track, running on past both ends, hung on the start pad so the root's
    // children stay the patches.
    Entity& pad = *root->child(0);
    const float padZ = pad.transform().localPosition().z;
    PatchKit::ground(pad, -first.size.y * 0.5f, -first.size.z * 0.5f - kApron,
                     target.z - padZ + previous.z * 0.5f + kApron);
    // A car that misses a landing falls past the road into this and is wrecked, instead of falling until
    // the clock runs out.
    const float length = target.z - padZ + previous.z * 0.5f + first.size.z * 0.5f;
    Entity& catcher = pad.createChild("FallCatcher");
    catcher.setTag("Explosive");
    catcher.transform().setLocalPosition({0.0f, kCatcherTop - kReferenceHeight - first.size.y * 0.5f - 1.0f,
                                          length * 0.5f - first.size.z * 0.5f});
    auto& net = catcher.addComponent<engine::BoxCollider>();
    net.setSize({kCatcherWidth, 2.0f, length + 2.0f * kApron});
    net.setIsTrigger(true);
    CheckpointMaker::place(*root, kCheckpointGap);
    // A fuel can over every patch but the two ends and those a car flies over after a jump; each settles
    // onto its patch's road when spawned.
    static const std::vector<std::string> kLaunchers = PatchCatalogue::launchers();
    for (std::size_t i = 1; i + 1 < root->childCount(); ++i) {
        const std::string& before = root->child(i - 1)->name();
        if (std::find(kLaunchers.begin(), kLaunchers.end(), before) == kLaunchers.end()) {
            PatchKit::fuelCan(*root->child(i), {kFuelCanSide, kFuelCanHeight, 0.0f});
        }
    }

    auto& attrs = root->addComponent<TracksAttributes>();
    attrs.StartTransform = root->findDescendant(EndPatches::kStart);
    attrs.LandingPosition = root->findDescendant(EndPatches::kLanding);
    attrs.EndTransform = root->findDescendant(EndPatches::kEnd);
    attrs.CameraTransform = root->findDescendant(EndPatches::kCamera);
    attrs.Fireworks = root->findDescendant(EndPatches::kFireworks);
    if (Entity* marker = attrs.LandingPosition.get()) {
        // A thin gate just past the marker: a helicopter meets it with its hook right over the marker.
        auto& gate = marker->addComponent<engine::BoxCollider>();
        gate.setSize({PatchKit::kRoadWidth, 3.0f, 0.2f});
        gate.setCenter({0.0f, 1.0f, 0.3f});
        gate.setIsTrigger(true);
        auto& landing = marker->addComponent<helcopterlanding>();
        if (introCutscene) {
            Entity& pad = *root->child(0);
            const Vector3 at = marker->transform().position() - pad.transform().position();
            attrs.IntroCutscene = &IntroShot::build(pad, at, &landing);
            landing.cutscene = attrs.IntroCutscene;
            landing.delay = TrackIntro::kSeconds;
        }
    }
    return root;
}

engine::Prefab TrackBuilder::prefab(std::string description, std::string name, bool introCutscene) {
    return [description = std::move(description), name = std::move(name), introCutscene] {
        return build(parse(description), name, introCutscene);
    };
}

} // namespace game
