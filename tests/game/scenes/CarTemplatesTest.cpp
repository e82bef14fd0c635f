/*
 * Pins down the hierarchy, tags and sounds of the built cars, the prefabs registered for them, and
 * the agreement between the design table and the economy file. Layout tests build cars directly
 * from an index, while the prefab test goes through the registry, which is shared state and is
 * emptied after each fixture test. The design tests need no scene: they load the economy content
 * and compare it with the designs by index, so both tables must keep the same order.
 */
#include "game/scenes/cars/CarTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/cars/CarDesigns.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using engine::Entity;
using game::CarDesigns;
using game::CarTemplates;

class CarTemplatesTest : public testing_support::EngineFixture {
protected:
    // The registry is static and would carry the prefabs of one test into the next. It is cleared
    // while the engine fixture is still up, before the base class tears it down.
    void TearDown() override {
        engine::PrefabRegistry::clear();
        EngineFixture::TearDown();
    }
};

// Other code reaches these parts by name or child index, so a renamed or reordered part breaks it
// without a compile error. Parts that start inactive are checked for their flag as well as their
// presence.
TEST_F(CarTemplatesTest, EveryCarCarriesTheLayoutTheGameComponentsRelyOn) {
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        SCOPED_TRACE(i);
        const auto car = CarTemplates::build(i);
        EXPECT_EQ(car->tag(), "Player");
        EXPECT_EQ(car->name(), CarDesigns::get(i).name);
        ASSERT_NE(car->getComponent<engine::RigidBody>(), nullptr);
        EXPECT_FLOAT_EQ(car->getComponent<engine::RigidBody>()->mass(), 1200.0f);

        // Child 0 is the body and child 1 the camera target; a new child put in front of either
        // would shift both.
        Entity* body = car->child(0);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->findChild("Intact"), nullptr);
        Entity* wreck = body->findChild("Wreck");
        ASSERT_NE(wreck, nullptr);
        EXPECT_FALSE(wreck->activeSelf());
        EXPECT_NE(wreck->child(1), nullptr) << "the follow cameras look at the wreck's child 1";
        EXPECT_EQ(car->child(1)->name(), "CameraTarget");

        Entity* audio = car->findChild("All Audio Sources");
        ASSERT_NE(audio, nullptr);
        EXPECT_FALSE(audio->activeSelf());
        Entity* roof = car->findChild("CheckCarDestroy");
        ASSERT_NE(roof, nullptr);
        EXPECT_FALSE(roof->activeSelf());
        ASSERT_NE(roof->getComponent<engine::Collider>(), nullptr);
        EXPECT_TRUE(roof->getComponent<engine::Collider>()->isTrigger());

        auto* controller = car->getComponent<engine::VehicleController>();
        ASSERT_NE(controller, nullptr);
        for (std::size_t w = 0; w < engine::VehicleController::kWheelCount; ++w) {
            ASSERT_NE(controller->wheels[w].get(), nullptr);
            ASSERT_NE(controller->wheelModels[w].get(), nullptr);
            // The flag extends the search to inactive children, so a hidden wheel model still
            // counts.
            EXPECT_NE(controller->wheelModels[w]->getComponentInChildren<engine::MeshRenderer>(true),
                      nullptr);
        }
        for (auto* sound : {controller->idleEngineSound.get(), controller->highEngineSound.get(),
                            controller->highEngineOffSound.get(), controller->windSound.get()}) {
            ASSERT_NE(sound, nullptr);
            // Each sound must sit somewhere below this car, so that it moves and disappears with
            // it.
            EXPECT_EQ(&sound->entity().root(), car.get());
            EXPECT_NE(sound->clip(), nullptr);
            EXPECT_TRUE(sound->loop());
        }

        Entity* zones = car->findChild("FlipZones");
        ASSERT_NE(zones, nullptr);
        for (int z = 1; z <= 4; ++z) {
            Entity* zone = zones->findChild("checkSt" + std::to_string(z));
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->getComponent<engine::Collider>()->isTrigger());
        }
        ASSERT_NE(car->findChild("FlipSensor"), nullptr);
        EXPECT_TRUE(car->findChild("FlipSensor")->getComponent<engine::Collider>()->isTrigger());
        for (const char* effect : {"Smoke", "Fire"}) {
            Entity* go = car->findChild(effect);
            ASSERT_NE(go, nullptr);
            EXPECT_FALSE(go->activeSelf());
            EXPECT_NE(go->getComponent<engine::ParticleSystem>(), nullptr);
        }
        EXPECT_NE(car->findChild("DriverSeat"), nullptr);
    }
}

// Code that compares the tag of the collider it touched sees that part's own entity, not the root,
// so an untagged child would not be taken for a car.
TEST_F(CarTemplatesTest, EveryColliderCarriesTheRootTag) {
    for (const auto& [car, tag] :
         {std::pair{CarTemplates::build(4), "Player"}, std::pair{CarTemplates::buildOpponent(4), "Enemy"}}) {
        EXPECT_EQ(car->tag(), tag);
        for (auto* c : car->getComponentsInChildren<engine::Collider>(true)) {
            const Entity* parent = c->entity().parent();
            // The flip zones and the opponent's rotation zones are not parts of the car.
            const bool rotationZone =
                c->entity().compareTag("checkuprot") || c->entity().compareTag("checkdownrot");
            // The null test comes first because a collider on the root has no parent to ask for a
            // name.
            if ((!parent || parent->name() != "FlipZones") && !rotationZone) {
                EXPECT_EQ(c->entity().tag(), tag) << c->entity().name();
            }
        }
    }
}

// Instantiating by name needs registerAll to have run first. Prefab i must yield design i, since a
// car is chosen by its number alone.
TEST_F(CarTemplatesTest, PrefabsCarTheRecordOrder) {
    CarTemplates::registerAll();
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        Entity* car = engine::instantiate(CarTemplates::prefabName(i));
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->name(), CarDesigns::get(i).name);
        EXPECT_TRUE(car->activeInHierarchy());
    }
    // With ten cars counted from 0, number 10 is one past the last and the lookup must give null.
    EXPECT_EQ(engine::PrefabRegistry::find("Car10"), nullptr);
}

TEST(CarDesignsTest, NamesMatchTheVehicleRecords) {
    game::GameEconomy e;
    // The loader's result converts to true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(game::loadEconomyContent(game::defaultContentDir() + "/economy.json", e));
    // Stops a short list before the loop below indexes past its end.
    ASSERT_EQ(e.vehicles.size(), static_cast<std::size_t>(CarDesigns::kCount));
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        EXPECT_EQ(CarDesigns::get(i).name, e.vehicles[static_cast<std::size_t>(i)].name);
    }
}

// Each performance bar of the garage ranks the cars the same way the tuning behind it does.
TEST(CarDesignsTest, TuningRanksLikeTheGarageBars) {
    game::GameEconomy e;
    ASSERT_FALSE(game::loadEconomyContent(game::defaultContentDir() + "/economy.json", e));
    // Finds a bar by its name in the record's attribute list, so the order of the attributes does
    // not matter.
    const auto bar = [&](int car, const std::string& name) {
        for (const auto& a : e.vehicles[static_cast<std::size_t>(car)].attributes) {
            if (a.name == name) {
                return a.value;
            }
        }
        // ADD_FAILURE marks the test as failed but does not leave the lambda, and an ASSERT cannot
        // be used in a function that returns a value; the 0 below just completes the call.
        ADD_FAILURE() << "no " << name << " bar on car " << car;
        return 0.0f;
    };
    using Tuning = std::function<float(const game::CarDesign&)>;
    // Each bar is paired with the figure that drives it. Acceleration uses torque over wheel
    // radius, the push at the road: 300 on a 0.3 wheel gives 1000, on a 0.4 wheel 750.
    const std::vector<std::pair<std::string, Tuning>> pairs{
        {"Speed", [](const game::CarDesign& d) { return d.maxSpeedKmh; }},
        {"Acceleration", [](const game::CarDesign& d) { return d.engineTorque / d.style.wheelRadius; }},
        {"Nitro", [](const game::CarDesign& d) { return d.boostForce; }},
        {"Handling", [](const game::CarDesign& d) { return d.grip; }},
    };
    for (const auto& [name, tuning] : pairs) {
        for (int a = 0; a < CarDesigns::kCount; ++a) {
            for (int b = 0; b < CarDesigns::kCount; ++b) {
                // Equal bars are skipped, so their tuning may differ either way. Since a and b
                // both run over all cars, each unequal pair comes up once in the order that is
                // tested: bars 3, 5, 5 compare the first car with both others and not those two
                // with each other.
                if (bar(a, name) < bar(b, name)) {
                    EXPECT_LT(tuning(CarDesigns::get(a)), tuning(CarDesigns::get(b)))
                        << name << " " << a << " " << b;
                }
            }
        }
    }
}

// A set drops exact duplicates, so a size below the car count means two cars agree in all the
// listed values. Cars that differ in a single one, such as length, still count as different
// shapes.
TEST(CarDesignsTest, NoTwoCarsShareAPaintOrAShape) {
    std::set<std::tuple<float, float, float>> paints;
    std::set<std::tuple<float, float, float, float>> shapes;
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        const auto& s = CarDesigns::get(i).style;
        paints.insert({s.paint.r, s.paint.g, s.paint.b});
        shapes.insert({s.length, s.height, s.groundClearance, s.wheelRadius});
    }
    EXPECT_EQ(paints.size(), static_cast<std::size_t>(CarDesigns::kCount));
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(CarDesigns::kCount));
}

} // namespace
