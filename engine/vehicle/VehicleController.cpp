/*
 * Runs a car on Bullet's raycast vehicle, with work on both sides of each physics step. beforeStep
 * matches the Bullet vehicle to the body and wheels, picks the drive direction and applies engine,
 * brake and boost; afterStep limits the speed and copies wheel results back to the colliders and
 * models. The loops share bulletWheel_, which maps a slot to its Bullet wheel index, or -1 when
 * the slot has none. Update mixes sounds from the pedals and the values the last step left.
 */
#include "engine/vehicle/VehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleRaycaster.h"
#include "engine/vehicle/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kKmhPerMs = 3.6f;
// Below this speed (m/s) a held brake selects reverse and a held throttle selects forward again.
constexpr float kStopSpeed = 0.5f;
// Boosting lifts the top speed by this factor.
constexpr float kBoostTopSpeed = 1.25f;
// Above top speed the car is eased back at this rate (m/s²), and never allowed past twice top speed:
// launch pads and boosters may push far harder than the car could ever drive.
constexpr float kOverspeedDeceleration = 15.0f;
constexpr float kHardSpeedFactor = 2.0f;
// A wheel carries at most this many times the car's weight, enough for a landing from a big jump.
constexpr float kMaxWheelLoad = 12.0f;
constexpr float kGravity = 9.81f;
// Bullet casts wheel rays from the mount straight down the car's own -y and rolls them about its -x.
const btVector3 kWheelDown(0.0f, -1.0f, 0.0f);
const btVector3 kWheelAxle(-1.0f, 0.0f, 0.0f);

Ref<VehicleController>& activeSlot() {
    static Ref<VehicleController> slot;
    return slot;
}
// The initializer exists for its side effect: it registers the reset that empties the active slot.
// The slot is a function-local static, so it is constructed on first use whatever the
// initialization order.
const bool kRegistered = (ClassState::registerReset([] { activeSlot().reset(); }), true);

bool isFront(std::size_t slot) {
    return slot == static_cast<std::size_t>(VehicleController::Wheel::FrontLeft) ||
           slot == static_cast<std::size_t>(VehicleController::Wheel::FrontRight);
}

void mix(const Ref<AudioSource>& source, float volume, float pitch) {
    if (AudioSource* s = source.get()) {
        s->setVolume(volume);
        s->setPitch(pitch);
    }
}

} // namespace

VehicleController::VehicleController() = default;

// Defined here because the header only forward-declares the types its unique_ptr members delete,
// and deleting needs them complete.
VehicleController::~VehicleController() = default;

VehicleController* VehicleController::activePlayer() {
    return activeSlot().get();
}

void VehicleController::setActivePlayer(VehicleController* car) {
    activeSlot() = car;
}

void VehicleController::setThrottle(float amount) {
    throttle_ = math::clamp01(amount);
}

void VehicleController::setBrake(float amount) {
    brake_ = math::clamp01(amount);
}

void VehicleController::setBoost(float amount) {
    boost_ = math::clamp01(amount);
}

WheelCollider* VehicleController::wheel(Wheel slot) const {
    return wheels[static_cast<std::size_t>(slot)].get();
}

// The flat volume lasts until the next Update, which mixes the four sources again from
// sfxMaxVolumn.
void VehicleController::M_soundSetting(float volume) {
    sfxMaxVolumn = volume;
    for (const Ref<AudioSource>* s : {&highEngineSound, &highEngineOffSound, &idleEngineSound, &windSound}) {
        if (AudioSource* source = s->get()) {
            source->setVolume(volume);
        }
    }
}

void VehicleController::OnEnable() {
    PhysicsWorld::current().addListener(*this);
    if (RigidBody* body = entity().getComponent<RigidBody>()) {
        body->setCanSleep(false);
    }
}

void VehicleController::OnDisable() {
    dropVehicle();
    PhysicsWorld::current().removeListener(*this);
}

void VehicleController::Update() {
    const Gearbox::Settings& g = gearbox;
    // 0 at idle and 1 at maximum revs. With 900 idle and 7000 maximum, 3950 rpm gives 0.5: pitch
    // 1.3, the pressed engine sound at 0.7 of full volume and the idle sound at 0.5. An empty rev
    // range gives 0 instead of dividing by zero.
    const float level =
        g.maxRpm > g.idleRpm ? math::clamp01((rpm() - g.idleRpm) / (g.maxRpm - g.idleRpm)) : 0.0f;
    // In reverse the brake pedal is the accelerator, so it decides between the on and off engine
    // sounds.
    const bool pressing = (direction_ > 0 ? throttle_ : brake_) > 0.0f;
    const float pitch = 0.8f + level;
    const float engine = engineRunning ? sfxMaxVolumn : 0.0f;
    mix(highEngineSound, pressing ? engine * (0.4f + 0.6f * level) : 0.0f, pitch);
    mix(highEngineOffSound, pressing ? 0.0f : engine * level, pitch);
    mix(idleEngineSound, engine * (1.0f - level), 1.0f);
    // Wind follows speed alone and is scaled by sfxMaxVolumn rather than `engine`, so a car
    // coasting with its engine off still has it.
    const float wind = maxSpeed > 0.0f ? math::clamp01(std::fabs(speedKmh_) / maxSpeed) : 0.0f;
    mix(windSound, sfxMaxVolumn * wind, 1.0f);
}

// Sets bit i for a usable wheel in slot i: slots 0, 1 and 3 give 1 + 2 + 8 = 11. beforeStep
// compares this with builtWheels_ to notice a wheel added, removed or disabled.
std::uint32_t VehicleController::presentWheels() const {
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        if (const WheelCollider* w = wheels[i].get(); w && w->isActiveAndEnabled()) {
            mask |= 1u << i;
        }
    }
    return mask;
}

void VehicleController::worldDiscarded() {
    dropVehicle();
}

void VehicleController::dropVehicle() {
    // The world holds a plain pointer to the vehicle, so the action must come out before the
    // vehicle is freed. The vehicle in turn points at the raycaster and therefore goes first.
    if (vehicle_) {
        PhysicsWorld::current().bulletWorld().removeAction(vehicle_.get());
    }
    vehicle_.reset();
    raycaster_.reset();
    bulletWheel_.fill(-1);
    builtWheels_ = 0;
    for (const Ref<WheelCollider>& w : wheels) {
        if (WheelCollider* wheel = w.get()) {
            wheel->grounded_ = false;
            wheel->rpm_ = 0.0f;
        }
    }
}

void VehicleController::rebuild(RigidBody& body) {
    dropVehicle();
    PhysicsWorld& physics = PhysicsWorld::current();
    btDiscreteDynamicsWorld& world = physics.bulletWorld();
    raycaster_ =
        std::make_unique<VehicleRaycaster>(world, body, physics.layers().collidesWith(body.entity().layer()));
    const btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, body.bulletBody(), raycaster_.get());
    // Axis indices for right, up and forward: x, y and z.
    vehicle_->setCoordinateSystem(0, 1, 2);
    const Transform& car = body.transform();
    const Quaternion toCar = Quaternion::inverse(car.rotation());
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        const WheelCollider* w = wheels[i].get();
        if (!w || !w->isActiveAndEnabled()) {
            continue;
        }
        // Bullet wants the mount relative to the centre of mass, in the car's frame.
        const Vector3 mount = toCar * (w->transform().position() - car.position()) - body.builtCenterOffset();
        vehicle_->addWheel(toBullet(mount), kWheelDown, kWheelAxle, w->suspensionDistance, w->radius, tuning,
                           isFront(i));
        // Bullet numbers its wheels without gaps. With slot 1 missing, slots 0, 2 and 3 get
        // indices 0, 1 and 2, while slot 1 keeps the -1 from dropVehicle.
        bulletWheel_[i] = vehicle_->getNumWheels() - 1;
    }
    world.addAction(vehicle_.get());
    // Record what this vehicle was built from; a difference in either value makes beforeStep
    // rebuild it.
    builtWheels_ = presentWheels();
    builtBody_ = body.buildCount();
}

void VehicleController::chooseDirection(float forwardSpeed, float speed) {
    // Only a car that has all but stopped goes into reverse: one tumbling through the air moves across
    // or against its own nose without stopping, and must still brake when it comes down.
    if (direction_ > 0 && brake_ > 0.0f && throttle_ == 0.0f && speed < kStopSpeed) {
        direction_ = -1;
    } else if (direction_ < 0 && throttle_ > 0.0f && forwardSpeed > -kStopSpeed) {
        // Only backward motion matters here: at -2 m/s the throttle still brakes, at -0.4 m/s it
        // selects forward, and a car already rolling forward switches at once.
        direction_ = 1;
    }
}

void VehicleController::beforeStep(float dt) {
    RigidBody* body = entity().getComponent<RigidBody>();
    if (!body || !body->bulletBody() || !body->isActiveAndEnabled() || body->isKinematic()) {
        if (vehicle_) {
            dropVehicle();
        }
        return;
    }
    // The vehicle refers to one particular Bullet body, so a rebuilt body needs a new vehicle even
    // if the wheels are unchanged.
    if (!vehicle_ || body->buildCount() != builtBody_ || presentWheels() != builtWheels_) {
        rebuild(*body);
    }
    raycaster_->beginStep();
    // For a 1200 kg car this is 1200 * 9.81 * 12, about 141,000 N per wheel.
    const float maxLoad = body->mass() * kGravity * kMaxWheelLoad;
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        if (bulletWheel_[i] < 0) {
            continue;
        }
        // A slot with an index still has its wheel, since a changed wheel mask would have caused a
        // rebuild above.
        const WheelCollider& w = *wheels[i];
        btWheelInfo& info = vehicle_->getWheelInfo(bulletWheel_[i]);
        // Copied before every step, so changes to a wheel's settings take effect without a
        // rebuild. The mount position is read only in rebuild.
        info.m_wheelsRadius = w.radius;
        info.m_suspensionRestLength1 = w.suspensionDistance;
        info.m_maxSuspensionTravelCm = w.suspensionDistance * 100.0f;
        info.m_suspensionStiffness = w.suspensionSpring;
        info.m_wheelsDampingCompression = w.suspensionDamper;
        info.m_wheelsDampingRelaxation = w.suspensionDamper;
        info.m_frictionSlip = w.grip;
        info.m_maxSuspensionForce = maxLoad;
    }
    const Vector3 forward = body->rotation() * Vector3::forward();
    const float forwardSpeed = Vector3::dot(body->velocity(), forward);
    chooseDirection(forwardSpeed, body->velocity().magnitude());
    applyDrive(*body, forwardSpeed, dt);
}

void VehicleController::applyDrive(RigidBody& body, float forwardSpeed, float dt) {
    float radius = 0.0f;
    int driven = 0;
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        if (bulletWheel_[i] < 0) {
            continue;
        }
        // The first wheel present sets the radius used for engine speed and drive force.
        radius = radius > 0.0f ? radius : wheels[i]->radius;
        const bool front = isFront(i);
        // For Front the inner comparison matches front wheels, for Rear it matches the others, and
        // All skips it. The count later splits the force.
        driven += (drive == Drive::All || (drive == Drive::Front) == front) ? 1 : 0;
    }
    // Metres per second to turns per minute: 10 m/s on a 0.38 m wheel is about 251.
    const float wheelRpm = radius > 0.0f ? forwardSpeed / (2.0f * math::kPi * radius) * 60.0f : 0.0f;
    gears_.update(gearbox, wheelRpm, direction_ < 0);

    // The pedals swap roles in reverse: the brake drives and the throttle slows the car.
    const float pedal = direction_ > 0 ? throttle_ : brake_;
    const float against = direction_ > 0 ? brake_ : throttle_;
    const float top = (direction_ > 0 ? maxSpeed : maxReverseSpeed) / kKmhPerMs;
    // Multiplying by the direction makes speed positive the way the car is driving, so one rolling
    // the other way is below the limit and may still push.
    const bool pushing = engineRunning && pedal > 0.0f && driven > 0 && radius > 0.0f &&
                         static_cast<float>(direction_) * forwardSpeed < top && gears_.rpm() < gearbox.maxRpm;
    // Force for the whole car, shared among the driven wheels below. At 450 Nm, full pedal, an
    // overall ratio of 10.2 and a 0.38 m radius it is about 12,080 N, or 3,020 N for each of four
    // wheels.
    const float force =
        pushing ? static_cast<float>(direction_) * engineTorque * pedal * gears_.ratio(gearbox) / radius
                : 0.0f;
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        const int index = bulletWheel_[i];
        if (index < 0) {
            continue;
        }
        const bool isDriven = drive == Drive::All || (drive == Drive::Front) == isFront(i);
        vehicle_->applyEngineForce(isDriven ? force / static_cast<float>(driven) : 0.0f, index);
        // Bullet's brake is the largest impulse the wheel may spend stopping its roll this step.
        vehicle_->setBrake(against * brakeTorque / wheels[i]->radius * dt, index);
    }

    // limitSpeed reads this flag after the step to raise the top speed.
    boosting_ = engineRunning && boost_ > 0.0f && boostFuel_ > 0.0f;
    if (boosting_) {
        body.addForce(body.rotation() * Vector3::forward() * (boostForce * boost_));
        boostFuel_ = std::max(boostFuel_ - boostDrainPerSecond * boost_ * dt, 0.0f);
    } else if (boost_ == 0.0f) {
        // Refilling needs the boost fully released; holding it on an empty tank neither drains nor
        // refills. At the default rates a full tank lasts 4 s at full boost and takes 10 s to
        // refill.
        boostFuel_ = std::min(boostFuel_ + boostRefillPerSecond * dt, 1.0f);
    }
}

void VehicleController::afterStep(float dt) {
    RigidBody* body = entity().getComponent<RigidBody>();
    if (!vehicle_ || !body) {
        return;
    }
    limitSpeed(*body, dt);
    updateWheels(dt);
}

// Changes only the velocity along the car's nose, leaving sideways and vertical motion alone.
// Backward motion is held to maxSpeed too; maxReverseSpeed only stops the engine pushing.
void VehicleController::limitSpeed(RigidBody& body, float dt) {
    const Vector3 forward = body.rotation() * Vector3::forward();
    const Vector3 v = body.velocity();
    const float along = Vector3::dot(v, forward);
    const float top = maxSpeed / kKmhPerMs * (boosting_ ? kBoostTopSpeed : 1.0f);
    const float speed = std::fabs(along);
    if (speed > top) {
        // With a top of 33.3 m/s and a 0.02 s step, 40 eases to 39.7, 80 is cut to 66.7, and 33.4
        // stops at 33.3 because the outer max prevents undershoot.
        const float eased =
            std::max(top, std::min(speed - kOverspeedDeceleration * dt, top * kHardSpeedFactor));
        body.setVelocity(v + forward * (std::copysign(eased, along) - along));
    }
    speedKmh_ = Vector3::dot(body.velocity(), forward) * kKmhPerMs;
}

void VehicleController::updateWheels(float dt) {
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        WheelCollider* w = wheels[i].get();
        const int index = bulletWheel_[i];
        if (!w || index < 0) {
            continue;
        }
        const btWheelInfo& info = vehicle_->getWheelInfo(index);
        w->grounded_ = info.m_raycastInfo.m_isInContact;
        w->hit_.point = fromBullet(info.m_raycastInfo.m_contactPointWS);
        w->hit_.normal = fromBullet(info.m_raycastInfo.m_contactNormalWS);
        // The raycaster is asked by Bullet index, not by slot; the two differ when an earlier slot
        // is empty.
        w->hit_.collider = raycaster_->hit(static_cast<std::size_t>(index));
        w->hit_.force = info.m_wheelsSuspensionForce;
        // Radians turned this step to turns per minute: 0.5 rad in 0.02 s is about 239.
        w->rpm_ = info.m_deltaRotation / dt / (2.0f * math::kPi) * 60.0f;
        // Placing the wheel also clears Bullet's contact flag, so it comes after the reads above.
        vehicle_->updateWheelTransform(index, false);
        // `info` is a reference into the vehicle, so the model gets the transform just updated.
        if (Entity* model = wheelModels[i].get()) {
            const btTransform& t = info.m_worldTransform;
            model->transform().setPositionAndRotation(fromBullet(t.getOrigin()), fromBullet(t.getRotation()));
        }
    }
}

} // namespace engine
