/*
 * Draws a treasure card as a small tree of UI entities and hands its Card component the parts and
 * data to fill in later. The drawn kind picks the skin, caption and picture, while the name and
 * amount texts start empty. Car pictures live in one shared list, which warmUp fills early so that
 * make finds it ready.
 */
#include "game/scenes/treasure/CardTemplates.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/CarThumbnail.h"
#include "engine/ui/art/UiArt.h"
#include "game/data/GameEconomy.h"
#include "game/rewards/Card.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/gameplay/HudWidgets.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;

namespace {

// Painted once, on the first card: ten car pictures.
const std::vector<std::shared_ptr<engine::Sprite>>& carPictures() {
    // The static is filled on the first call and reused afterwards, so warmUp moves the cost of
    // painting simply by making that first call.
    static const std::vector<std::shared_ptr<engine::Sprite>> pictures = [] {
        std::vector<std::shared_ptr<engine::Sprite>> out;
        for (int i = 0; i < CarDesigns::kCount; ++i) {
            out.push_back(engine::CarThumbnail::paint(CarDesigns::get(i).style));
        }
        return out;
    }();
    return pictures;
}

// Read from the economy on each call, unlike the pictures. A nameless vehicle becomes "Car " plus
// its id, and a short list is padded by position: with eight vehicles the first added name is "Car
// 9".
std::vector<std::string> carNames() {
    std::vector<std::string> names;
    for (const Vehicles& v : GameEconomy::shared().vehicles) {
        names.push_back(v.name.empty() ? "Car " + std::to_string(v.id) : v.name);
    }
    while (names.size() < static_cast<std::size_t>(CarDesigns::kCount)) {
        names.push_back("Car " + std::to_string(names.size() + 1));
    }
    return names;
}

} // namespace

void CardTemplates::warmUp() {
    carPictures();
}

Card& CardTemplates::make(engine::Entity& parent, int drawn) {
    static const char* const kSkins[] = {"panel_blue", "panel_purple", "panel_orange"};
    static const char* const kCaptions[] = {"CAR CARD", "UPGRADE", "COINS"};
    // Kinds count from 1 and the arrays from 0: drawn 2 gives k = 1, the purple UPGRADE card.
    // Out-of-range values clamp, so 0 makes a car card and 7 a coin card.
    const int k = std::clamp(drawn, 1, 3) - 1;
    UiBuilder card = UiBuilder(parent).child("Card");
    card.pos({0, 110}).size({400, 540}).sliced(kSkins[k]);
    auto& c = card.go().addComponent<Card>();
    // The cast needs the Cards values in the same order as kSkins and kCaptions.
    c.CardType = static_cast<Card::Cards>(k);
    c.RT = &card.rect();
    // Child 0 is the face the quick reveal shows.
    UiBuilder face = card.child("Face");
    face.stretch(18, 18, 18, 18);
    UiBuilder caption = face.child("Caption");
    caption.anchor({0.5f, 1}).pos({0, -40}).size({380, 70});
    HudWidgets::label(caption, kCaptions[k], 44, HudWidgets::kGoldText);
    UiBuilder picture = face.child("Picture");
    picture.pos({0, 40}).size({360, 230});
    if (k == 2) {
        picture.image("coin");
    } else {
        // front() needs a filled list, so CarDesigns::kCount must be at least 1.
        picture.image(carPictures().front());
    }
    picture.lastImage()->preserveAspect = true;
    c.CardUI = picture.lastImage();
    UiBuilder name = face.child("CarUI");
    name.anchor({0.5f, 0}).pos({0, 150}).size({380, 70});
    c.CarUI = &HudWidgets::label(name, "", 38);
    UiBuilder amount = face.child("CoinUI");
    amount.anchor({0.5f, 0}).pos({0, 70}).size({380, 80});
    c.CoinUI = &HudWidgets::label(amount, "", 52, HudWidgets::kGoldText);
    c.CarImages = carPictures();
    c.CarNames = carNames();
    return c;
}

} // namespace game
