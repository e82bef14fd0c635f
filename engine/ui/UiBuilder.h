#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Button;
class Canvas;
class Entity;
class UiRect;
class Scene;
class Sprite;
class Text;
class UiImage;

/// A short way to build UI trees in scene builders: each call configures the element and returns the
/// builder, `child` starts a builder for a new element below it.
///
///     UiBuilder::canvas(scene, "HUD").child("Play").anchor({0.5f, 0}).pos({0, 120}).size({420, 150})
///         .sliced("button_green").button();
class UiBuilder {
public:
    /// Builds on an element that already has a rect transform (one is added when missing).
    explicit UiBuilder(Entity& element);

    /// A new root overlay canvas scaled from the 1920x1080 reference, matching width and height
    /// half-way.
    static UiBuilder canvas(Scene& scene, std::string name, int sortingOrder = 0);

    /// A new element below this one, centred in it with a 100x100 size.
    UiBuilder child(std::string name) const;

    /// Point anchors at a fraction of the parent (also sets the pivot there, as is usual for corners).
    UiBuilder& anchor(Vector2 at);
    /// Anchor box and pivot set apart.
    UiBuilder& anchors(Vector2 min, Vector2 max);
    UiBuilder& pivot(Vector2 p);
    UiBuilder& pos(Vector2 anchored);
    UiBuilder& size(Vector2 s);
    /// Fills the parent with insets (left, bottom, right, top).
    UiBuilder& stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    /// Uniform scale and turn about the pivot, in degrees.
    UiBuilder& scale(float s);
    UiBuilder& rotate(float degrees);

    /// Adds an image of a sprite, stretched; the name is looked up in the UI art.
    UiBuilder& image(std::string_view sprite, Color color = Color::white());
    /// Adds an image of a sprite made elsewhere (a car picture, a downloaded texture).
    UiBuilder& image(std::shared_ptr<Sprite> sprite, Color color = Color::white());
    /// Adds an image of a sprite, sliced so its border keeps its pixel size.
    UiBuilder& sliced(std::string_view sprite, Color color = Color::white());
    /// Adds an image of a sprite at its own size.
    UiBuilder& native(std::string_view sprite, Color color = Color::white());
    /// Adds a plain coloured rectangle.
    UiBuilder& color(Color color);
    /// Adds a label; bold text gets a soft shadow so it reads over bright art.
    UiBuilder& text(std::string text, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
                    Color color = Color::white(), bool bold = true);
    /// Adds a button that squeezes a little when pressed.
    UiBuilder& button();

    Entity& go() const { return *go_; }
    UiRect& rect() const { return *rect_; }
    /// The components added by the calls above (null before).
    UiImage* lastImage() const { return image_; }
    Text* lastText() const { return text_; }
    Button* lastButton() const { return button_; }

private:
    UiImage& addImage(std::string_view sprite, Color color);

    Entity* go_;
    UiRect* rect_;
    UiImage* image_ = nullptr;
    Text* text_ = nullptr;
    Button* button_ = nullptr;
};

} // namespace engine
