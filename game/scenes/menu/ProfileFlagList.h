#pragma once

namespace engine {
class UiBuilder;
}

namespace game {

class ProfileScript;

/// The profile panel's scrolling row of flags, each with its outline, wired into the profile.
class ProfileFlagList {
public:
    static void build(const engine::UiBuilder& box, ProfileScript& profile);
};

} // namespace game
