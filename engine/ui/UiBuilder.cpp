/*
 * Builds UI elements through chained calls that write straight to the entity's components, so
 * there is no final build step. A builder holds plain pointers to one element and its rect, and
 * the element must outlive it. Setters change that rect or transform at once, while the image,
 * text and button calls each add a component and remember the newest. When two calls set the same
 * property, the later one wins.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/UiArt.h"

namespace engine {

UiBuilder::UiBuilder(Entity& element) : go_(&element) {
    rect_ = element.getComponent<UiRect>();
    if (!rect_) {
        rect_ = &element.addComponent<UiRect>();
    }
}

UiBuilder UiBuilder::canvas(Scene& scene, std::string name, int sortingOrder) {
    Entity& go = scene.createObject(std::move(name));
    // Made before the canvas components, so the object already has its UiRect when they are added.
    UiBuilder b(go);
    auto& c = go.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    go.addComponent<CanvasScale>().matchWidthOrHeight = 0.5f;
    return b;
}

UiBuilder UiBuilder::child(std::string name) const {
    // The result is a separate builder: the rest of the chain configures the child, and its image,
    // text and button pointers start null.
    return UiBuilder(go_->createChild(std::move(name)));
}

UiBuilder& UiBuilder::anchor(Vector2 at) {
    rect_->setAnchors(at, at);
    // Overwrites an earlier pivot call, so a different pivot has to be set after this. With {1,
    // 1}, pos({-20, -20}) puts the element's top-right corner 20 units inside the parent's.
    rect_->setPivot(at);
    return *this;
}

UiBuilder& UiBuilder::anchors(Vector2 min, Vector2 max) {
    rect_->setAnchors(min, max);
    return *this;
}

UiBuilder& UiBuilder::pivot(Vector2 p) {
    rect_->setPivot(p);
    return *this;
}

UiBuilder& UiBuilder::pos(Vector2 anchored) {
    rect_->setAnchoredPosition(anchored);
    return *this;
}

UiBuilder& UiBuilder::size(Vector2 s) {
    rect_->setSizeDelta(s);
    return *this;
}

UiBuilder& UiBuilder::stretch(float left, float bottom, float right, float top) {
    rect_->stretchToParent(left, bottom, right, top);
    return *this;
}

UiBuilder& UiBuilder::scale(float s) {
    go_->transform().setLocalScale({s, s, s});
    return *this;
}

UiBuilder& UiBuilder::rotate(float degrees) {
    go_->transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
    return *this;
}

UiImage& UiBuilder::addImage(std::string_view sprite, Color color) {
    image_ = &go_->addComponent<UiImage>();
    // An empty name skips the lookup and leaves the component's own sprite value.
    if (!sprite.empty()) {
        image_->sprite = UiArt::sprite(sprite);
    }
    image_->color = color;
    return *image_;
}

UiBuilder& UiBuilder::image(std::string_view sprite, Color color) {
    addImage(sprite, color);
    return *this;
}

UiBuilder& UiBuilder::image(std::shared_ptr<Sprite> sprite, Color color) {
    // The given sprite is assigned last, so it replaces whatever addImage set.
    addImage("", color).sprite = std::move(sprite);
    return *this;
}

UiBuilder& UiBuilder::sliced(std::string_view sprite, Color color) {
    addImage(sprite, color).type = UiImage::Type::Sliced;
    return *this;
}

UiBuilder& UiBuilder::native(std::string_view sprite, Color color) {
    // Needs the sprite already in place, since the size is read from it; without one the rect
    // keeps its size. A later size call overrides the result.
    addImage(sprite, color).setNativeSize();
    return *this;
}

UiBuilder& UiBuilder::color(Color color) {
    // Adds another image rather than tinting an earlier one.
    addImage("white", color);
    return *this;
}

UiBuilder& UiBuilder::text(std::string text, int fontSize, TextAnchor alignment, Color color, bool bold) {
    text_ = &go_->addComponent<Text>();
    text_->setText(std::move(text));
    text_->fontSize = fontSize;
    text_->alignment = alignment;
    text_->color = color;
    // Keeps the label from catching pointer hits meant for a button beneath it.
    text_->raycastTarget = false;
    if (bold) {
        text_->fontStyle = Text::FontStyle::Bold;
        text_->shadowOffset = {0.0f, -3.0f};
        text_->shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
    }
    return *this;
}

UiBuilder& UiBuilder::button() {
    button_ = &go_->addComponent<Button>();
    button_->pressedScale = 0.93f;
    return *this;
}

} // namespace engine
