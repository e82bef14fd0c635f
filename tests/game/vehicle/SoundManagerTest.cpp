/*
 * Checks how the sound board turns the stored effect and music volumes into the volumes of its
 * sources. Tests build boards from sources that start at 1, store a volume where they need one,
 * call an adjust method and read the sources back. Some sources are set to the stored value and
 * others are multiplied by it, so the number of calls changes the result. The last test covers
 * which board becomes the shared instance.
 */
#include "game/vehicle/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/M_StaticPrefStrings.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

using game::M_StaticPrefStrings;
using game::SoundManager;

namespace {

class SoundManagerTest : public testing_support::DataFixture {
protected:
    /// A board with a few sources at their designed volume 1.
    SoundManager& board(bool gameplay) {
        engine::Entity& go = scene().createObject(gameplay ? "GameplaySounds" : "MenuSounds");
        SoundManager& sm = go.addComponent<SoundManager>();
        sm.gameplayScene = gameplay;
        sm._as_BlastSound = &source(go);
        sm._as_SingleCoinCollect = &source(go);
        sm._as_VroomSound = &source(go);
        sm._as_mainmenuBGSound = &source(go);
        sm._menu_sounds.emplace_back(&source(go));
        return sm;
    }
    static engine::AudioSource& source(engine::Entity& parent) {
        // No volume is set here: the arithmetic in the tests relies on a new source starting at 1.
        return parent.createChild("Source").addComponent<engine::AudioSource>();
    }
    static float volume(const SoundManager::Source& s) { return s->volume(); }
};

TEST_F(SoundManagerTest, EffectSliderMultipliesSomeSourcesAndSetsOthers) {
    SoundManager& sm = board(true);
    M_StaticPrefStrings::Set_SFX_Volume(0.5f);
    sm.AdjustSFXVolumes();
    // The second call tells the two kinds apart: after one call a set source and a multiplied one
    // would both read 0.5.
    sm.AdjustSFXVolumes();
    EXPECT_FLOAT_EQ(volume(sm._as_BlastSound), 0.5f);
    EXPECT_FLOAT_EQ(volume(sm._as_SingleCoinCollect), 0.25f) << "the single coin is lowered on every call";
    EXPECT_FLOAT_EQ(volume(sm._menu_sounds[0]), 0.25f);
}

TEST_F(SoundManagerTest, MenuBoardLowersMenuSourcesTwicePerCall) {
    SoundManager& sm = board(false);
    M_StaticPrefStrings::Set_SFX_Volume(0.5f);
    sm.AdjustSFXVolumes();
    // One call already gives 1 x 0.5 x 0.5; the gameplay board above needs two calls to get there.
    EXPECT_FLOAT_EQ(volume(sm._menu_sounds[0]), 0.25f);
    EXPECT_FLOAT_EQ(volume(sm._as_BlastSound), 1.0f) << "gameplay effects belong to the gameplay board";
}

TEST_F(SoundManagerTest, MusicIsScaledPerScene) {
    M_StaticPrefStrings::Set_Music_Volume(0.8f);
    SoundManager& level = board(true);
    SoundManager& menu = board(false);
    level.AdjustMUSICVolumes();
    menu.AdjustMUSICVolumes();
    // With sources starting at 1, 0.008 is 0.8 x 0.01 and the menu's 0.24 is 0.8 x 0.3.
    EXPECT_FLOAT_EQ(volume(level._as_mainmenuBGSound), 0.008f);
    EXPECT_FLOAT_EQ(volume(menu._as_mainmenuBGSound), 0.24f);
}

TEST_F(SoundManagerTest, VroomStaysSilentUntilTheNextEffectVolumeChange) {
    SoundManager& sm = board(true);
    engine::VehicleController& car = scene().createObject("Car").addComponent<engine::VehicleController>();
    sm.carController = &car;
    sm.CarAndBg_Sounds(0.3f, 1.0f, true);
    EXPECT_FLOAT_EQ(volume(sm._as_VroomSound), 0.0f);
    EXPECT_FLOAT_EQ(car.sfxMaxVolumn, 0.3f);
    EXPECT_FLOAT_EQ(volume(sm._as_mainmenuBGSound), 0.2f) << "then the stored music volume x 0.2";
    EXPECT_TRUE(logContains("Car SOUND:0.3"));
    // The source stands at 0, which no multiplication could lift, so this call has to set the
    // volume; it replaces the car's 0.3 as well.
    sm.AdjustSFXVolumes();
    EXPECT_FLOAT_EQ(volume(sm._as_VroomSound), 1.0f);
    EXPECT_FLOAT_EQ(car.sfxMaxVolumn, 1.0f);
}

TEST_F(SoundManagerTest, FirstLiveBoardIsTheInstance) {
    SoundManager& first = board(true);
    board(false);
    EXPECT_EQ(SoundManager::_instance.get(), &first);
    engine::destroy(&first.entity());
    step();
    SoundManager& next = board(false);
    EXPECT_EQ(SoundManager::_instance.get(), &next) << "a board of an unloaded scene counts as missing";
}

} // namespace
