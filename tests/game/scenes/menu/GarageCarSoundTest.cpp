#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "game/vehicle/VehicalSelectioncarSound.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GarageCarSoundTest : public testing_support::MenuSceneFixture {
protected:
    // The display car of the garage that is on the turntable now, or null.
    static const game::VehicalSelectioncarSound* shownCar() {
        const auto cars = engine::findObjectsOfType<game::VehicalSelectioncarSound>();
        return cars.size() == 1 ? cars.front() : nullptr;
    }
    // A tap that does not wait for the screen to settle: the sounds are short.
    void quickTap(const char* under, const char* name) {
        const engine::Entity* root = engine::Entity::find(under);
        ASSERT_TRUE(root);
        const engine::Button* button = game::ScreenTouch::buttonNamed(root, name);
        ASSERT_TRUE(button);
        ASSERT_TRUE(game::ScreenTouch::tap(button, 1));
        // Past the garage's short delay before it swaps the car on the turntable.
        simulate(0.5);
    }
    static bool anyPlaying() {
        for (const auto* car : engine::findObjectsOfType<game::VehicalSelectioncarSound>(true)) {
            for (const auto& s : car->_sounds) {
                if (s && s->isPlaying()) {
                    return true;
                }
            }
        }
        return false;
    }
};

// Frames after a tap, by sound: when each of the shown car's two sounds was first heard, or -1.
struct Heard {
    const game::VehicalSelectioncarSound* car = nullptr;
    int first = -1;
    int second = -1;
};

// Opening the garage revs the car on the turntable, then lets it settle; the next car picked does the
// same; the main menu itself stays quiet.
TEST_F(GarageCarSoundTest, EachCarShownRevsItsEngineOnce) {
    openMenu();
    EXPECT_FALSE(anyPlaying()) << "the main menu revs a car it does not show";
    auto listen = [this](const char* under, const char* name) {
        Heard h;
        const engine::Entity* root = engine::Entity::find(under);
        const engine::Button* button = root ? game::ScreenTouch::buttonNamed(root, name) : nullptr;
        if (!button || !game::ScreenTouch::tap(button, 1)) {
            ADD_FAILURE() << name << " cannot be tapped";
            return h;
        }
        for (int frame = 0; frame < 180; ++frame) {
            step();
            // Heard from the moment the car comes on the turntable.
            if (const game::VehicalSelectioncarSound* now = shownCar(); now != h.car) {
                h = Heard{now};
            }
            if (!h.car || h.car->_sounds.size() != 2) {
                continue;
            }
            if (h.first < 0 && h.car->_sounds[0]->isPlaying()) {
                h.first = frame;
            }
            if (h.second < 0 && h.car->_sounds[1]->isPlaying()) {
                h.second = frame;
            }
        }
        return h;
    };
    const Heard garage = listen("MainMenu", "GarageBtn");
    const Heard next = listen("VehicalSelection", "Car1");
    for (const Heard& h : {garage, next}) {
        ASSERT_TRUE(h.car);
        ASSERT_GE(h.first, 0);
        EXPECT_GT(h.second, h.first) << "the engine settles after it revs";
    }
    EXPECT_NE(garage.car, next.car);
}

} // namespace
