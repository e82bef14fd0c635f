/*
 * Plays a chest's life unattended by pressing the manager's own methods on a timetable. build
 * swaps in memory preferences, sets up a camera, a light and the treasure UI, then adds the rig
 * that drives them. Update is a small state machine: step_ moves forward through the award popup,
 * the slots and the opening, then stays in the tapping state.
 */
#include "game/scenes/treasure/ChestRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/util/Log.h"
#include "game/level/GameManagerScript.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"
#include "game/rewards/TreasureTutorial.h"
#include "game/scenes/treasure/TreasureBuilder.h"

namespace game {

void ChestRig::build(engine::Scene& scene) {
    // Static because setCurrent is given its address, and the preferences must outlive this call.
    // They are installed before the treasure objects are built, so code that runs during the build
    // already uses them.
    static engine::MemoryPreferences rigPrefs;
    engine::Preferences::setCurrent(&rigPrefs);
    // The tutorial has been seen: the rig shows the chest itself.
    rigPrefs.setInt(TreasureTutorial::kKey, 1);
    // Level 1's first chest opens in seconds.
    GameManagerScript::_currLevelSelected = 1;
    scene.createObject("Main Camera").addComponent<engine::Camera>();
    engine::Entity& sun = scene.createObject("Sun");
    sun.transform().setRotation(engine::Quaternion::euler(50.0f, -30.0f, 0.0f));
    sun.addComponent<engine::Light>();
    TreasureManager& m = TreasureBuilder::build(scene);
    auto& rig = scene.createObject("ChestRig").addComponent<ChestRig>();
    rig.chests_ = &m;
}

void ChestRig::Update() {
    TreasureManager* m = chests_.get();
    if (!m) {
        return;
    }
    // Counted from the engine's start, not from the rig's creation, so a slow start shortens the
    // wait before kPanelAt.
    const double t = engine::Engine::current().time().realtimeSinceStartup();
    switch (step_) {
    case 0:
        m->assignTreasure(1);
        m->assignTreasure(2);
        m->assignTreasure(3);
        m->ShowTreasureRewardedPanel();
        ++step_;
        break;
    case 1:
        if (t >= kPanelAt) {
            m->HideTreasureRewardedPanel();
            m->HideAllSlotsOccupiedPanel();
            m->showTreasurePanel();
            m->moveToMainSlot(0);
            ++step_;
        }
        break;
    case 2:
        // Time alone is not enough: if the chest is not ready at kOpenAt, the rig stays in this
        // step and asks again next frame.
        if (t >= kOpenAt && m->readyToClaim()) {
            m->OnMainTreasureButton();
            ++step_;
        }
        break;
    default: {
        // A tap on the chest once it has asked for one for a while.
        TreasureReveal* r = m->reveal.get();
        const bool asks = r && r->revealing() && r->TAPTxt && r->TAPTxt->activeInHierarchy();
        // Adds up unscaled frame time while the prompt is visible and drops to zero once it goes,
        // so separate prompts do not add up to one long wait.
        asksFor_ = asks ? asksFor_ + engine::Engine::current().time().unscaledDeltaTime() : 0.0;
        if (asks && asksFor_ > kTapAfter) {
            engine::Log::info("ChestRig: the chest is tapped at " + std::to_string(t) + " s");
            r->PlayChestAnimation(true);
        }
        break;
    }
    }
}

} // namespace game
