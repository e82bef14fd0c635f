/*
 * Checks the translation of SDL events into engine input events. translate() returns an optional
 * that is empty for events to be ignored, such as key repeats or a mouse event made from a touch.
 * The events are filled in by hand, and setWindow() supplies the size and scale from which
 * positions are worked out.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::InputEvent;
using engine::Key;
using engine::SdlInputTranslator;

TEST(SdlInputTranslator, MapsTheKeysTheGameReads) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // Several SDL keys may share one engine key: Escape and the Back key both give Escape. A key
    // without a counterpart gives Unknown.
    const Case cases[] = {
        {SDLK_a, Key::A},
        {SDLK_k, Key::K},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_UP, Key::Up},
        {SDLK_CAPSLOCK, Key::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlInputTranslator::key(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }
}

TEST(SdlInputTranslator, ScalesPositionsAndDropsRepeatsAndMadeUpEvents) {
    SdlInputTranslator t;
    // The window is 2560 by 1440 pixels, with two pixels to a mouse unit. Mouse position (100, 50)
    // becomes x = 200 and y = 1440 - 100 = 1340, as y counts from the bottom.
    t.setWindow({2560, 1440}, 2.0f);

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_k;
    ASSERT_TRUE(t.translate(e).has_value());
    EXPECT_EQ(t.translate(e)->type, InputEvent::Type::KeyDown);
    e.key.repeat = 1;
    EXPECT_FALSE(t.translate(e).has_value()) << "held keys repeat; edges must not";

    // SDL_Event is a union, so it is zeroed before being reused for another event type.
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    ASSERT_TRUE(t.translate(e).has_value());
    EXPECT_EQ(t.translate(e)->position.x, 200.0f);
    EXPECT_EQ(t.translate(e)->position.y, 1340.0f) << "100 pixels below the top of a 1440-pixel window";
    // SDL marks mouse events it makes from touches with this id; letting them through would count
    // one finger twice.
    e.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(t.translate(e).has_value()) << "the finger itself already came through";

    e = SDL_Event{};
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 42;
    // SDL gives finger positions as fractions of the window, so they are multiplied by its size
    // without the scale: 0.25 * 2560 = 640.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    ASSERT_TRUE(t.translate(e).has_value());
    EXPECT_EQ(t.translate(e)->type, InputEvent::Type::TouchUp);
    EXPECT_EQ(t.translate(e)->finger, 42);
    EXPECT_EQ(t.translate(e)->position.x, 640.0f);
    EXPECT_EQ(t.translate(e)->position.y, 720.0f);
    // The reverse case: a touch that SDL made from the mouse.
    e.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(t.translate(e).has_value());

    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // The extra side button yields no event.
    e.button.button = SDL_BUTTON_X1;
    EXPECT_FALSE(t.translate(e).has_value());
    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_EQ(t.translate(e)->mouseButton, engine::MouseButton::Right);

    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(t.translate(e).has_value());
}

} // namespace
