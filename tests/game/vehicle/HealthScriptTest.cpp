/*
 * Tests how a car takes damage and recovers: hazards, upside-down landings, the roof sensor, the
 * finish, pickups, effects and route markers, for the player's car and the opponent's, which
 * follow different rules. Most tests lay a tagged trigger over a car and step the physics, so the
 * hit arrives through real contacts; others call the health component directly. Time matters
 * throughout, because a grace period, a drag ramp and a pickup's return all run on the simulated
 * clock, and the waits are chosen to fall just before or after each limit.
 */
#include "game/vehicle/HealthScript.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicle/PArtscript.h"
#include "game/vehicle/RipRodBlast.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::Vector3;
using game::HealthScript;

class HealthScriptTest : public testing_support::CarComponentFixture {
protected:
    // The level and the ground are in place before a test adds its car.
    void SetUp() override {
        CarComponentFixture::SetUp();
        level();
        ground();
    }
    // A trigger volume tagged `tag` over the car's spot; `on` false leaves it off until switched on.
    Entity& trigger(const std::string& tag, const Entity& car, bool on = true) {
        // The name, tag plus "Trigger", is what some tests look for in the log. The position is
        // copied once, so the volume stays behind if the car moves.
        Entity& go = scene().createObject(tag + "Trigger");
        go.setTag(tag);
        go.transform().setPosition(car.transform().position());
        auto& box = go.addComponent<engine::BoxCollider>();
        // Big enough to take in several of the car's colliders at once, so one trigger can report
        // more than one entry.
        box.setSize({6.0f, 4.0f, 8.0f});
        box.setIsTrigger(true);
        go.setActive(on);
        return go;
    }
    // Being wrecked means that both components are switched off. Health is left out on purpose, as
    // an opponent can stand at zero health without being wrecked.
    static bool wrecked(const Entity& car) {
        return !car.getComponent<engine::VehicleController>()->enabled() &&
               !car.getComponent<HealthScript>()->enabled();
    }
    // What a revive puts back.
    static void revive(Entity& car) {
        // Only the two components are switched back on. Health, the wreck model and the grace
        // period are not touched here, so a test can see what those still do.
        car.getComponent<engine::VehicleController>()->setEnabled(true);
        car.getComponent<HealthScript>()->setEnabled(true);
    }
};

TEST_F(HealthScriptTest, AnyHitWrecksThePlayersCar) {
    // One point does as much as 300: for the player any damage takes health straight to zero.
    for (const float amount : {1.0f, 300.0f}) {
        SCOPED_TRACE(amount);
        // Rebuilds the scene for each case, so pointers taken in an earlier round must not be used
        // again.
        TearDown();
        SetUp();
        Entity& go = car();
        auto* hs = go.getComponent<HealthScript>();
        step(2);
        EXPECT_FLOAT_EQ(hs->currentHealth, hs->startingHealth);
        hs->Damage(amount);
        EXPECT_TRUE(wrecked(go));
        EXPECT_FLOAT_EQ(hs->currentHealth, 0.0f);
        EXPECT_FALSE(go.findChild("Wheels")->activeSelf());
        EXPECT_FALSE(hs->NotDestroyedObjects->activeSelf());
        EXPECT_TRUE(hs->destroyedObjects->activeSelf());
        EXPECT_EQ(hs->destroyedObjects->parent(), &go) << "the wreck hangs on the car's root";
        EXPECT_TRUE(hs->damageactive);
        simulate(5.1);
        EXPECT_FALSE(hs->damageactive);
    }
}

// A second hit inside the 5-s grace does nothing, even on a car that was brought back meanwhile; after
// it the same hazard hits again.
TEST_F(HealthScriptTest, HitsInsideTheGracePeriodGiveOneFailure) {
    Entity& go = car();
    step(2);
    Entity& first = trigger("Explosive", go);
    // A different hazard, kept off for now, so the later hit cannot be put down to the first
    // volume still being touched.
    Entity& second = trigger("Explosive", go, false);
    step(2);
    ASSERT_TRUE(wrecked(go));
    first.setActive(false);
    revive(go);
    simulate(2.0);
    second.setActive(true);
    step(3);
    EXPECT_FALSE(wrecked(go)) << "2 s after the first hit";
    second.setActive(false);
    // About 2 s plus 4 s have now passed since the first hit. The car was not wrecked again, so it
    // needs no second revive.
    simulate(4.0);
    first.setActive(true);
    step(3);
    EXPECT_TRUE(wrecked(go)) << "6 s after the first hit, by the hazard it was wrecked in before";
}

// The trigger reaches the car once per collider inside it; it still counts as one hit.
TEST_F(HealthScriptTest, OpponentSurvivesOneFullHitAndIsWreckedByTheNext) {
    Entity& go = car(0, 0.0f, true);
    auto* hs = go.getComponent<HealthScript>();
    EXPECT_EQ(hs->_playerType, game::playerType::AiPlayer);
    Entity& extra = go.createChild("Extra");
    // Gives the wreck something to hide, which is checked at the end.
    hs->Collider = &extra;
    step(2);
    EXPECT_FLOAT_EQ(hs->currentHealth, 300.0f);
    Entity& first = trigger("Explosive", go);
    step(2);
    EXPECT_FLOAT_EQ(hs->currentHealth, 0.0f);
    EXPECT_FALSE(wrecked(go));
    EXPECT_TRUE(logContains("DamageDoneEnemy"));
    first.setActive(false);
    // This hit comes only a few steps after the first and still counts, so the player's 5-s grace
    // does not protect an opponent that is already at zero.
    trigger("Explosive", go);
    step(2);
    EXPECT_TRUE(wrecked(go));
    EXPECT_EQ(go.layer(), 19);
    EXPECT_FALSE(extra.activeSelf());
    EXPECT_TRUE(hs->destroyedObjects->activeSelf());
}

// Whichever car reaches the finish, the player's car gets the drag ramp: 0.01, then 0.02, 0.04 … per
// 0.4 s, each addition only while the drag is at most 10.
TEST_F(HealthScriptTest, OpponentAtTheFinishRampsUpThePlayersDrag) {
    Entity& player = car(0, 0.0f);
    // Twelve units aside is well clear of the finish volume, which reaches 3 to each side, so the
    // player's drag can change only through the opponent's finish.
    player.transform().setPosition(player.transform().position() + Vector3{12.0f, 0.0f, 0.0f});
    game::GameManagerScript::Vehicle = &player;
    Entity& opponent = car(1, 0.0f, true);
    auto* playerBody = player.getComponent<engine::RigidBody>();
    step(2);
    trigger("CompleteTag", opponent);
    step(2);
    EXPECT_TRUE(opponent.getComponent<HealthScript>()->levelCompleted);
    EXPECT_FALSE(player.getComponent<HealthScript>()->levelCompleted);
    EXPECT_EQ(level().cameraStateAnimator->currentStateName(), "Complete");
    EXPECT_NEAR(playerBody->drag(), 0.01f, 1e-5f) << "one ramp, however many of the car's colliders entered";
    EXPECT_FLOAT_EQ(opponent.getComponent<engine::RigidBody>()->drag(), 0.0f);
    simulate(0.4);
    // 0.01 + 0.02 = 0.03, and the next round adds 0.04 to make 0.07.
    EXPECT_NEAR(playerBody->drag(), 0.03f, 1e-5f);
    simulate(0.4);
    EXPECT_NEAR(playerBody->drag(), 0.07f, 1e-5f);
    simulate(3.0);
    EXPECT_GT(playerBody->drag(), 10.0f) << "passes 10 after about 4 s";
    simulate(2.0);
    // Nine rounds add up to 5.11, and a whole tenth of 5.12 would give 10.23. The bound of 10.011
    // therefore holds only if a round is made of 0.01 additions, each checked against 10.
    EXPECT_LE(playerBody->drag(), 10.011f);
}

// Up axis against world down, rounded halves to even: leaning more than 120 degrees counts as upside down.
TEST_F(HealthScriptTest, UpsideDownCollisionWrecksThePlayerOnce) {
    struct Case {
        float roll;
        bool wrecks;
    };
    // On level ground the value is minus the cosine of the roll: 110 degrees gives 0.34, which
    // rounds to 0, and 130 gives 0.64, which rounds to 1. At exactly 120 it is 0.5, which rounds
    // to the even 0 and does not wreck.
    const Case cases[] = {{110.0f, false}, {130.0f, true}, {180.0f, true}};
    Entity* last = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        TearDown();
        SetUp();
        Entity& go = car();
        // Still valid after the loop, because no teardown follows the last round.
        last = &go;
        // Clears every constraint, so the car is free to move and turn as it falls.
        go.getComponent<engine::RigidBody>()->setConstraints(engine::RigidBodyConstraints(0));
        go.transform().setPosition({0.0f, 2.5f, 0.0f});
        go.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, c.roll));
        simulate(1.0);
        EXPECT_EQ(wrecked(go), c.wrecks);
        EXPECT_EQ(go.getComponent<HealthScript>()->tabahiDone, c.wrecks);
    }

    // Brought back and past the grace period, the same car shrugs off the next upside-down landing …
    Entity& go = *last;
    revive(go);
    // Longer than the 5-s grace, so if the next landing does no harm it is the once-only rule at
    // work.
    simulate(5.5);
    go.transform().setPosition({0.0f, 2.5f, 0.0f});
    go.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 180.0f));
    simulate(1.0);
    EXPECT_FALSE(wrecked(go));
    // … but not other damage.
    trigger("Explosive", go);
    step(3);
    EXPECT_TRUE(wrecked(go));
}

// Upside down is judged against the surface the car meets: pressed upside down against a ceiling, as at
// the top of a loop, it is upright on it.
TEST_F(HealthScriptTest, UpsideDownAgainstACeilingIsUprightOnIt) {
    Entity& go = car();
    auto& ceiling = scene().createObject("Ceiling").addComponent<engine::BoxCollider>();
    ceiling.setSize({40.0f, 1.0f, 40.0f});
    // One unit thick and centred at 8.5, so its underside is at y = 8.
    ceiling.setCenter({0.0f, 8.5f, 0.0f});
    auto* body = go.getComponent<engine::RigidBody>();
    body->setConstraints(engine::RigidBodyConstraints(0));
    body->setUseGravity(false);
    // Body first: the wheels would hold the roof off the ceiling.
    go.getComponent<engine::VehicleController>()->setEnabled(false);
    go.transform().setPosition({0.0f, 6.5f, 0.0f});
    go.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 180.0f));
    // At 6 units per second from 6.5 the car would reach about 9.5 in half a second if nothing
    // stopped it, so staying below 7.9 proves the contact.
    body->setVelocity({0.0f, 6.0f, 0.0f});
    simulate(0.5);
    EXPECT_LT(go.transform().position().y, 7.9f) << "the car met the ceiling";
    // The vehicle controller was switched off by the test itself, so this check rests on the
    // health component still being enabled.
    EXPECT_FALSE(wrecked(go));
    EXPECT_FALSE(go.getComponent<HealthScript>()->tabahiDone);
}

TEST_F(HealthScriptTest, UpsideDownOpponentIsPutBackOnItsWheels) {
    Entity& go = car(0, 0.0f, true);
    go.getComponent<engine::RigidBody>()->setConstraints(engine::RigidBodyConstraints(0));
    go.transform().setPosition({0.0f, 2.5f, 0.0f});
    go.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 180.0f));
    simulate(0.8);
    EXPECT_TRUE(logContains("saveAI"));
    EXPECT_FALSE(wrecked(go));
    // An up component above 0.9 means within about 26 degrees of upright.
    EXPECT_GT(go.transform().up().y, 0.9f);
    EXPECT_FLOAT_EQ(go.getComponent<HealthScript>()->currentHealth, 300.0f);
}

TEST_F(HealthScriptTest, HealthPickupOnlyWhenHurtThenComesBack) {
    Entity& go = car(0, 0.0f, true);
    auto* hs = go.getComponent<HealthScript>();
    step(2);
    Entity& full = trigger("Health", go);
    step(2);
    // A pickup that is used switches off after about a second, so one taken by mistake would be
    // gone by now.
    simulate(1.5);
    EXPECT_TRUE(full.activeSelf()) << "ignored at full health";
    EXPECT_FALSE(logContains("RestoreHealth"));
    // Out of the way before the damage, so only the second pickup can heal the car.
    full.setActive(false);

    hs->Damage(100.0f);
    Entity& pickup = trigger("Health", go);
    step(2);
    EXPECT_FLOAT_EQ(hs->currentHealth, 300.0f);
    EXPECT_EQ(hs->g.get(), &pickup);
    EXPECT_TRUE(pickup.activeSelf());
    simulate(1.1);
    EXPECT_FALSE(pickup.activeSelf());
    EXPECT_TRUE(logContains("HealthDeactive HealthTrigger"));
    // The pickup went off about 1 s after it was used and stays off for ten: at 10.9 s it is still
    // gone, and at 11.3 s it is back.
    simulate(9.8);
    EXPECT_FALSE(pickup.activeSelf());
    simulate(0.4);
    EXPECT_TRUE(pickup.activeSelf());
}

TEST_F(HealthScriptTest, EffectTriggerLightsItsSparksAndFlames) {
    Entity& go = car();
    step(2);
    Entity& zone = trigger("ParticlesTag", go, false);
    auto& effect = zone.addComponent<game::PArtscript>();
    // Starts disabled, so finding it enabled later shows that the car's entry switched it on.
    effect.setEnabled(false);
    Entity& spark = scene().createObject("Spark");
    Entity& flame = scene().createObject("Flame");
    spark.setActive(false);
    flame.setActive(false);
    effect.sparkpart = {&spark};
    effect.fire_flame = {&flame};
    zone.setActive(true);
    step(2);
    EXPECT_TRUE(effect.enabled());
    EXPECT_TRUE(spark.activeSelf());
    EXPECT_TRUE(flame.activeSelf());
    EXPECT_TRUE(logContains("ParticlesTagTrigger"));
}

TEST_F(HealthScriptTest, HealthOperations) {
    Entity& go = car();
    auto* hs = go.getComponent<HealthScript>();
    step(2);
    struct Case {
        float before;
        float after;
    };
    // The 30 % is of the current health: 50 becomes 65, not 80, and 90 would become 117 but stops
    // at 100.
    const Case cases[] = {{50.0f, 65.0f}, {90.0f, 100.0f}}; // +30 %, capped at full health
    for (const Case& c : cases) {
        hs->currentHealth = c.before;
        hs->UpdateHealth();
        EXPECT_FLOAT_EQ(hs->currentHealth, c.after);
    }
    // Wrecks the car, so the respawn has a hidden body and a visible wreck to swap back.
    hs->Damage(1.0f);
    const float y = go.transform().position().y;
    hs->reSpawnPlayerCar();
    // The car returns with half health, 3 units above the spot where it was wrecked.
    EXPECT_FLOAT_EQ(hs->currentHealth, 50.0f);
    EXPECT_TRUE(hs->NotDestroyedObjects->activeSelf());
    EXPECT_FALSE(hs->destroyedObjects->activeSelf());
    EXPECT_NEAR(go.transform().position().y, y + 3.0f, 1e-3f);
}

TEST_F(HealthScriptTest, RouteMarkersSwitchOffForThePlayerOnly) {
    for (const bool opponent : {false, true}) {
        SCOPED_TRACE(opponent);
        TearDown();
        SetUp();
        Entity& go = car(0, 0.0f, opponent);
        step(2);
        Entity& marker = trigger("point1", go);
        step(2);
        // Only the marker's collider goes off, and only for the player; an opponent passing
        // through leaves it on.
        EXPECT_EQ(marker.getComponent<engine::BoxCollider>()->enabled(), opponent);
    }
}

// The roof sensor: touching the track ("Env") is a crash unless it is a stone, which only switches the
// sensor off; trailers are a crash for the opponent only.
TEST_F(HealthScriptTest, RoofSensorCrashes) {
    constexpr int kEnv = 8;
    constexpr int kTrailer = 9;
    struct Case {
        int layer;
        const char* tag;
        bool opponent;
        bool hit; // 300 points of damage
        bool sensorLeft;
    };
    const Case cases[] = {
        {kEnv, "Untagged", false, true, true},    {kEnv, "Stone", false, false, false},
        {kTrailer, "Untagged", true, true, true}, {kTrailer, "Untagged", false, false, true},
        {0, "Untagged", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.tag << " " << c.opponent);
        TearDown();
        SetUp();
        // The cases use plain layer numbers; these names tie them to the track and the trailers,
        // and are set before the car is built.
        engine::Layers::setName(kEnv, "Env");
        engine::Layers::setName(kTrailer, "trailerlayer");
        Entity& go = car(0, 0.0f, c.opponent);
        Entity* roof = go.findChild("CheckCarDestroy");
        ASSERT_NE(roof->getComponent<game::RipRodBlast>(), nullptr);
        step(2);
        roof->setActive(true);
        Entity& thing = scene().createObject("Thing");
        thing.setLayer(c.layer);
        thing.setTag(c.tag);
        // Puts the object at the centre of the sensor's box. The offset is added without rotation,
        // which is right only while the car stands level.
        thing.transform().setPosition(roof->transform().position() +
                                      roof->getComponent<engine::BoxCollider>()->center());
        thing.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        step(3);
        auto* hs = go.getComponent<HealthScript>();
        // Any loss of health counts, so the same check serves both kinds of car.
        EXPECT_EQ(hs->currentHealth < hs->startingHealth, c.hit);
        EXPECT_EQ(roof->activeSelf(), c.sensorLeft);
    }
}

} // namespace
