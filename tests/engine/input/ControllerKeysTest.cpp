/*
 * Checks how a controller state, together with the keys held the frame before, turns into the set
 * of held keys. Each case goes through one call and the whole key set is compared, so an extra key
 * fails as surely as a missing one. The earlier keys matter because an axis needs a firmer push to
 * press a key than to keep it.
 */
#include "engine/input/ControllerKeys.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using engine::ControllerKeys;
using engine::ControllerState;
using engine::Key;
using Keys = std::bitset<engine::kKeyCount>;

Keys keys(std::initializer_list<Key> list) {
    // A default bitset has all bits clear, so only the listed keys end up set.
    Keys k;
    for (Key key : list) {
        k[static_cast<std::size_t>(key)] = true;
    }
    return k;
}

TEST(ControllerKeysTest, EachControlStandsForItsKeyAndAxesHoldPastTheirReleaseLine) {
    struct Case {
        const char* name;
        ControllerState state;
        Keys before;
        Keys expected;
    };
    // Starts from a resting state, so a case names just the controls it moves.
    auto with = [](auto set) {
        ControllerState s;
        set(s);
        return s;
    };
    // The right trigger at 0.4 shows the two lines: from rest it gives no key, but with Up already
    // held it keeps Up. The stick at 0.3 is under the release line, so a held Right is dropped.
    const Case cases[] = {
        // name, state, keys held the frame before, keys held now
        {"resting", {}, {}, {}},
        {"right trigger is gas",
         with([](ControllerState& s) { s.rightTrigger = 0.9f; }),
         {},
         keys({Key::Up})},
        {"left trigger is brake",
         with([](ControllerState& s) { s.leftTrigger = 0.6f; }),
         {},
         keys({Key::Down})},
        {"south button is boost", with([](ControllerState& s) { s.south = true; }), {}, keys({Key::Space})},
        {"stick left pitches left", with([](ControllerState& s) { s.leftX = -0.8f; }), {}, keys({Key::Left})},
        {"right bumper pitches right",
         with([](ControllerState& s) { s.rightShoulder = true; }),
         {},
         keys({Key::Right})},
        {"pad left pitches left", with([](ControllerState& s) { s.dpadLeft = true; }), {}, keys({Key::Left})},
        {"start is the back key", with([](ControllerState& s) { s.start = true; }), {}, keys({Key::Escape})},
        {"back is the back key", with([](ControllerState& s) { s.back = true; }), {}, keys({Key::Escape})},
        {"a light squeeze presses nothing", with([](ControllerState& s) { s.rightTrigger = 0.4f; }), {}, {}},
        {"the same squeeze keeps a held gas", with([](ControllerState& s) { s.rightTrigger = 0.4f; }),
         keys({Key::Up}), keys({Key::Up})},
        {"below the release line lets go",
         with([](ControllerState& s) { s.leftX = 0.3f; }),
         keys({Key::Right}),
         {}},
        {"gas, boost and pitch together",
         with([](ControllerState& s) {
             s.rightTrigger = 1.0f;
             s.south = true;
             s.leftX = 1.0f;
         }),
         {},
         keys({Key::Up, Key::Space, Key::Right})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ControllerKeys::held(c.state, c.before), c.expected);
    }
}

} // namespace
