/*
 * Makes the three cards the house ad network shows, each with a title, a line of text, a picture
 * and a colour. Car pictures are painted anew on each call.
 */
#include "game/ads/AdCreatives.h"

#include "engine/ui/art/CarThumbnail.h"
#include "engine/ui/art/UiArt.h"
#include "game/scenes/cars/CarDesigns.h"

#include <string>

namespace game {

namespace {

std::shared_ptr<engine::Sprite> car(int design) {
    return engine::CarThumbnail::paint(CarDesigns::get(design).style, 384, 240);
}

} // namespace

std::vector<engine::HouseAdCreative> AdCreatives::make() {
    // The last design supplies both name and picture, so a car added at the end replaces this one.
    const std::string rival = CarDesigns::get(CarDesigns::kCount - 1).name;
    return {
        {"RACING MODE", "Race a rival car to the finish line!", car(3), engine::Color::fromHex(0xEC3F3AFF)},
        {"CHALLENGE MODE", "Land the flips before the clock runs out.", engine::UiArt::sprite("star"),
         engine::Color::fromHex(0x8A4DE0FF)},
        {"NEW IN THE GARAGE", rival + ": unlock it with coins or diamonds.", car(CarDesigns::kCount - 1),
         engine::Color::fromHex(0xFFC21FFF)},
    };
}

} // namespace game
