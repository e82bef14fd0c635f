/*
 * Checks two small effects: the camera shake that M_ManageScript starts through a virtual camera's
 * noise settings, and the garage sounds that VehicalSelectioncarSound plays in turn. Both tests
 * build their objects in an otherwise plain engine scene and let simulated time carry the effect
 * to its end.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/NoisePreset.h"
#include "engine/camera/VirtualCamera.h"
#include "game/vehicle/M_ManageScript.h"
#include "game/vehicle/VehicalSelectioncarSound.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

using game::M_ManageScript;
using game::vibrationType;

namespace {

class ShakeAndGarageSoundTest : public testing_support::EngineFixture {};

TEST_F(ShakeAndGarageSoundTest, ShootShakesWithTheChosenProfileForShootTime) {
    auto& cam = scene().createObject("Cam").addComponent<engine::VirtualCamera>();
    auto& shaker = scene().createObject("Shaker").addComponent<M_ManageScript>();
    shaker._cmvr_virtualCamera = &cam;
    shaker.n_strong = engine::noisePreset(engine::NoisePreset::Strong);
    shaker.wideangle_mild = engine::noisePreset(engine::NoisePreset::WideAngleMild);
    shaker.shootTime = 0.5f;
    // This profile differs from both presets given to the shaker, so a change made by either shot
    // would show.
    const auto before = engine::noisePreset(engine::NoisePreset::Mild);
    cam.noise().setProfile(before);

    // The wide-angle shot has to come first: after the strong one the camera would no longer hold
    // the profile it is compared with.
    shaker.en_vibrationType = vibrationType::wideangle_mild;
    shaker.shoot();
    EXPECT_EQ(cam.noise().profile(), before) << "the wide-angle choices keep the camera's profile";
    shaker.en_vibrationType = vibrationType::n_strong;
    shaker.shoot();
    EXPECT_EQ(cam.noise().profile(), shaker.n_strong);
    EXPECT_FLOAT_EQ(cam.noise().amplitudeGain(), 0.5f);
    EXPECT_FLOAT_EQ(cam.noise().frequencyGain(), 0.5f);
    // Just past the 0.5 s shoot time, when both gains must be back at zero.
    simulate(0.6);
    EXPECT_FLOAT_EQ(cam.noise().amplitudeGain(), 0.0f);
    EXPECT_FLOAT_EQ(cam.noise().frequencyGain(), 0.0f);
}

TEST_F(ShakeAndGarageSoundTest, GarageSoundsPlayOneAfterAnother) {
    eng().addModule<engine::Audio>(engine::AudioBackend::Null);
    // Half a second of silence each: long enough to tell the order apart.
    auto clip = std::make_shared<engine::AudioClip>("Half", 1,
                                                    std::vector<float>(engine::AudioClip::kSampleRate / 2));
    engine::Entity& garage = scene().createObject("Garage");
    // The object stays inactive while its list is filled, so the player component wakes with both
    // sounds already in place.
    garage.setActive(false);
    auto& player = garage.addComponent<game::VehicalSelectioncarSound>();
    for (int i = 0; i < 2; ++i) {
        auto& s = garage.createChild("Sound").addComponent<engine::AudioSource>();
        s.setClip(clip);
        player._sounds.emplace_back(&s);
    }
    garage.setActive(true);
    step(2);
    EXPECT_TRUE(player._sounds[0]->isPlaying());
    EXPECT_FALSE(player._sounds[1]->isPlaying());
    // The first clip lasts 0.5 s, so by now it has ended, while the second is only a fraction of a
    // second into its own half second.
    simulate(0.55);
    EXPECT_TRUE(player._sounds[1]->isPlaying());
}

} // namespace
