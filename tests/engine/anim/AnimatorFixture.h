#pragma once

#include "engine/anim/Animator.h"
#include "engine/util/Log.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <string>

namespace testing_support {

/// An engine with the animator module, and helpers to build and count.
class AnimatorFixture : public EngineFixture {
protected:
    using Controller = engine::AnimatorController;
    using Mode = engine::AnimatorConditionMode;

    /// An object in the scene with an animator playing `controller`.
    engine::Animator& animated(std::shared_ptr<Controller> controller, const std::string& name = "Animated") {
        auto& a = scene().createObject(name).addComponent<engine::Animator>();
        a.setController(std::move(controller));
        return a;
    }

    /// Log lines containing `text`.
    static long logCount(const std::string& text) {
        const auto lines = engine::Log::captured();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

} // namespace testing_support
