#pragma once

#include "support/EngineFixture.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <string>
#include <vector>

namespace testing_support {

/// Engine fixture with builders for physics scenes; `physicsSteps(n)` runs frames of exactly one fixed
/// step each.
class PhysicsTest : public EngineFixture {
public:
    static constexpr float kStep = 0.02f;

protected:
    void physicsSteps(int n) {
        for (int i = 0; i < n; ++i) {
            eng().frame(kStep);
        }
    }

    /// A static box collider.
    engine::Entity& staticBox(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
        engine::Entity& go = scene().createObject(name);
        go.transform().setPosition(position);
        go.addComponent<engine::BoxCollider>().setSize(size);
        return go;
    }
    /// A dynamic box of edge `size` and mass `mass`.
    engine::RigidBody& dynamicBox(const std::string& name, engine::Vector3 position,
                                  engine::Vector3 size = engine::Vector3::one(), float mass = 1.0f) {
        engine::Entity& go = scene().createObject(name);
        go.transform().setPosition(position);
        go.addComponent<engine::BoxCollider>().setSize(size);
        auto& rb = go.addComponent<engine::RigidBody>();
        rb.setMass(mass);
        return rb;
    }
};

/// Writes "label:Moment:other" into `lines` for every trigger and collision callback it receives.
class ContactLog : public engine::Component {
public:
    ContactLog(std::string label, std::vector<std::string>& lines)
        : label_(std::move(label)), lines_(lines) {}

    void OnTriggerEnter(engine::Collider& other) override { note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        note("CollisionEnter", *c.collider);
        lastCollision = c;
    }
    void OnCollisionStay(const engine::Collision& c) override { note("CollisionStay", *c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { note("CollisionExit", *c.collider); }

    engine::Collision lastCollision;

private:
    void note(const char* moment, engine::Collider& other) {
        lines_.push_back(label_ + ":" + moment + ":" + other.entity().name());
    }
    std::string label_;
    std::vector<std::string>& lines_;
};

/// The lines with repeated neighbours folded into one ("a", "a", "b" -> "a", "b"), so a run of stays
/// reads as one entry.
inline std::vector<std::string> folded(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (out.empty() || out.back() != l) {
            out.push_back(l);
        }
    }
    return out;
}

} // namespace testing_support
