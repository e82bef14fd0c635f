/*
 * Copies three flags to the animator every physics step, and on shoot gives the virtual camera a
 * noise profile, raises both noise gains and schedules their return to zero.
 */
#include "game/vehicle/M_ManageScript.h"

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"

namespace game {

namespace {
constexpr float kShakeGain = 0.5f;
}

void M_ManageScript::FixedUpdate() {
    if (engine::Animator* a = anim.get()) {
        a->setBool("st1", st1);
        a->setBool("st2", st2);
        a->setBool("st3", st3);
    }
}

void M_ManageScript::shoot() {
    engine::VirtualCamera* cam = _cmvr_virtualCamera.get();
    if (!cam) {
        return;
    }
    const Profile* chosen = nullptr;
    switch (en_vibrationType) {
    case vibrationType::n_extream:
        chosen = &n_extream;
        break;
    case vibrationType::n_strong:
        chosen = &n_strong;
        break;
    case vibrationType::n_mild:
        chosen = &n_mild;
        break;
    case vibrationType::tele_mild:
        chosen = &tele_mild;
        break;
    case vibrationType::tele_strong:
        chosen = &tele_strong;
        break;
    case vibrationType::vibration:
        chosen = &vibration;
        break;
    case vibrationType::wideangle_mild:
    case vibrationType::wideangle_Strong:
        // The wide-angle choices keep whatever profile the camera already has.
        break;
    }
    // Null here means a wide-angle choice. A chosen profile that was left unassigned is still
    // passed on, because the test is on the pointer to the field, not on its content.
    if (chosen) {
        cam->noise().setProfile(*chosen);
    }
    cam->noise().setAmplitudeGain(kShakeGain);
    cam->noise().setFrequencyGain(kShakeGain);
    // The callback captures a Ref instead of the raw pointer and tests it, since the camera may be
    // gone when the shake ends.
    engine::Ref<engine::VirtualCamera> target(cam);
    invoke("StopShake", shootTime, [target] {
        if (engine::VirtualCamera* c = target.get()) {
            c->noise().setAmplitudeGain(0.0f);
            c->noise().setFrequencyGain(0.0f);
        }
    });
}

} // namespace game
