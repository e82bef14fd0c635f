#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "support/EngineFixture.h"

#include <string>

namespace testing_support {

/// An engine (which has the animator and camera modules) and builders for cameras.
class CameraFixture : public EngineFixture {
protected:
    /// A virtual camera standing at `position` with a priority and lens.
    engine::VirtualCamera& camera(const std::string& name, engine::Vector3 position, int priority = 10,
                                  float fieldOfView = 60.0f, engine::Entity* parent = nullptr) {
        engine::Entity& go = parent ? parent->createChild(name) : scene().createObject(name);
        go.transform().setPosition(position);
        auto& cam = go.addComponent<engine::VirtualCamera>();
        cam.setPriority(priority);
        cam.setFieldOfView(fieldOfView);
        return cam;
    }

    /// The real camera's object with a brain that blends linearly over `seconds`.
    engine::CameraBrain& brain(float seconds = 1.0f) {
        auto& b = scene().createObject("Main Camera").addComponent<engine::CameraBrain>();
        b.setDefaultBlend({engine::CameraBlendStyle::Linear, seconds});
        return b;
    }
};

} // namespace testing_support
