#pragma once

#include "engine/ui/UiBuilder.h"

namespace game {

class M_MenuController;
class ProfileScript;

/// Builds the menu's overlays over the screens: message popup, settings, quit, the two video offers,
/// the buy-car tutorial, the profile panel and the loading screen; wires them into the controller.
class MenuPopupsBuilder {
public:
    /// Adds every overlay under `canvas`, in drawing order.
    static void build(const engine::UiBuilder& canvas, M_MenuController& menu);
    /// The profile panel the first-run flow shows; inactive until then.
    static ProfileScript& profile(const engine::UiBuilder& canvas, M_MenuController& menu);

private:
    static void message(const engine::UiBuilder& canvas, M_MenuController& menu);
    static void settings(const engine::UiBuilder& canvas, M_MenuController& menu);
    static void quit(const engine::UiBuilder& canvas, M_MenuController& menu);
    static void videoOffers(const engine::UiBuilder& canvas, M_MenuController& menu);
    static void buyCarTutorial(const engine::UiBuilder& canvas, M_MenuController& menu);
    static void loading(const engine::UiBuilder& canvas, M_MenuController& menu);
};

} // namespace game
