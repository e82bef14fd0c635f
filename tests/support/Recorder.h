/*
 * Records the order of component callbacks so that a test can compare it with an expected list.
 * Recorders append to one process-wide vector, so lines from several components interleave in call
 * order and stay until a caller clears them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <string>
#include <vector>

namespace testing_support {

/// Shared list of "label:Moment" lines written by `Recorder` components.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Writes every moment it receives into the journal, under its label.
class Recorder : public engine::Component {
public:
    // The per-frame callbacks stay out of the journal unless everyFrame is true, so by default its
    // length does not depend on how many frames ran.
    explicit Recorder(std::string label, bool everyFrame = false)
        : label_(std::move(label)), everyFrame_(everyFrame) {}
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        if (everyFrame_) {
            note("Update");
        }
    }
    void FixedUpdate() override {
        if (everyFrame_) {
            note("FixedUpdate");
        }
    }
    void LateUpdate() override {
        if (everyFrame_) {
            note("LateUpdate");
        }
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* moment) { journal().push_back(label_ + ":" + moment); }
    std::string label_;
    bool everyFrame_;
};

} // namespace testing_support
