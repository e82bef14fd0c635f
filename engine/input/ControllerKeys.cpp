/*
 * Maps one controller's state to the keys it holds, with last frame's keys fed back in so that
 * axes and triggers get a lower threshold while held.
 */
#include "engine/input/ControllerKeys.h"

namespace engine {

namespace {

std::size_t at(Key k) {
    return static_cast<std::size_t>(k);
}

// At 0.4 a held key stays down, but a free one stays up.
bool beyond(float amount, bool wasHeld) {
    return amount > (wasHeld ? ControllerKeys::kRelease : ControllerKeys::kPress);
}

} // namespace

std::bitset<kKeyCount> ControllerKeys::held(const ControllerState& s, const std::bitset<kKeyCount>& before) {
    std::bitset<kKeyCount> keys;
    keys[at(Key::Up)] = beyond(s.rightTrigger, before[at(Key::Up)]);
    keys[at(Key::Down)] = beyond(s.leftTrigger, before[at(Key::Down)]);
    keys[at(Key::Space)] = s.south;
    // Stick left is negative, hence the sign flip.
    keys[at(Key::Left)] = s.leftShoulder || s.dpadLeft || beyond(-s.leftX, before[at(Key::Left)]);
    keys[at(Key::Right)] = s.rightShoulder || s.dpadRight || beyond(s.leftX, before[at(Key::Right)]);
    keys[at(Key::Escape)] = s.start || s.back;
    return keys;
}

} // namespace engine
