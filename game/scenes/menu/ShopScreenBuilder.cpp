/*
 * Lays out the shop: coin packs sold for diamonds on the left, and on the right cards that lead to
 * the screens where cars and drivers are bought. Prices and amounts are read from the shared
 * economy data while the screen is built, and nothing here refreshes them afterwards. Buying a
 * pack goes through the shop manager, whereas the offer cards just switch screens. Everything but
 * the background and its rays sits in one content box that can be scaled as a whole.
 */
#include "game/scenes/menu/ShopScreenBuilder.h"

#include "engine/ads/AdsSdk.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/CarThumbnail.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/ShopWidgets.h"
#include "game/ui/FitInside.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;
using Menu = M_MenuController;

namespace {

// The store records sold for diamonds, by store item id.
constexpr int kFirstCoinPack = 6;
// Both ends are included, so ids 6 to 11 make six packs, which fill the two rows of three exactly.
// The grid's size assumes those two rows.
constexpr int kLastCoinPack = 11;
constexpr int kPackColumns = 3;
// Two rows of packs fit between the title bar and the banner's strip.
const Vector2 kPackSize{330, 310};
const Color kBackground = Color::fromHex(0x1B2456FF);

// A pile of coins that grows with the pack: one coin for the smallest, six for the biggest.
void coinPile(const UiBuilder& card, int rank) {
    UiBuilder pile = card.child("Pile");
    pile.anchor({0.5f, 0.5f}).pos({0, -4}).size({220, 150});
    UiBuilder glow = pile.child("Glow");
    glow.size({260, 260}).image("glow", Color::fromHex(0xFFD54A80));
    glow.lastImage()->raycastTarget = false;
    // The bound is inclusive: rank 0 draws one coin and rank 5 draws six.
    for (int i = 0; i <= rank; ++i) {
        // The first three coins stand at x -46, 0 and 46. From the fourth on they form a higher
        // row shifted by half a step, at -23, 23 and 69, so they rest between the lower ones. A
        // single coin skips this and is centred below.
        const float x = static_cast<float>((i % 3) - 1) * 46.0f + (i >= 3 ? 23.0f : 0.0f);
        const float y = (i >= 3 ? 34.0f : -14.0f);
        UiBuilder coin = pile.child("Coin" + std::to_string(i));
        coin.pos({rank == 0 ? 0.0f : x, rank == 0 ? 0.0f : y}).size({96, 96}).image("coin");
        coin.lastImage()->raycastTarget = false;
    }
}

void coinPack(const UiBuilder& grid, const InAppPack& pack, int rank, M_ShopManager& shop) {
    // Packs fill the grid row by row. Rank 4 gives column 1 and row 1, hence position (360, -330)
    // from steps of 330 + 30 and 310 + 20, and the name CoinPack10.
    const int column = rank % kPackColumns;
    const int row = rank / kPackColumns;
    UiBuilder card = grid.child("CoinPack" + std::to_string(rank + kFirstCoinPack));
    card.anchor({0, 1})
        .pos({static_cast<float>(column) * (kPackSize.x + 30), -static_cast<float>(row) * (kPackSize.y + 20)})
        .size(kPackSize)
        .sliced("panel_cream");
    UiBuilder heading = card.child("Amount");
    heading.anchor({0.5f, 1}).pos({0, -22}).size({300, 60});
    HudWidgets::label(heading, engine::groupedText(pack.Coins), 46, HudWidgets::kGoldText);
    coinPile(card, rank);
    // The tag goes to the last id in the range, whatever its price or amount.
    if (rank == kLastCoinPack - kFirstCoinPack) {
        UiBuilder tag = ShopWidgets::ribbon(card, "BestValue", "red", "BEST VALUE", {230, 70}, 28);
        tag.anchor({1, 1}).pos({30, 24}).rotate(-12);
    }
    UiBuilder buy = HudWidgets::wideButton(card, "BuyBtn", "green", "diamond",
                                           std::to_string(pack.Price_Diamonds), {250, 96});
    buy.anchor({0.5f, 0}).pos({0, 20});
    // The numbers are copied into the listener, so a click charges the price shown on the card
    // even if the record changes later, and no reference to the record is kept.
    const int coins = pack.Coins;
    const int price = pack.Price_Diamonds;
    ShopWidgets::onClick<M_ShopManager>(*buy.lastButton(), &shop,
                                        [coins, price](M_ShopManager& s) { s.BuyCoinsPacks(coins, price); });
}

void coinPacks(const UiBuilder& panel, M_ShopManager& shop) {
    const auto& items = GameEconomy::shared().storeItems;
    UiBuilder heading = ShopWidgets::ribbon(panel, "CoinPacksTitle", "blue", "COIN PACKS", {420, 96}, 44);
    heading.anchor({0, 1}).pos({120, -165});
    UiBuilder grid = panel.child("CoinPacks");
    grid.anchor({0, 1}).pos({80, -270}).size({3 * kPackSize.x + 60, 2 * kPackSize.y + 20});
    for (int id = kFirstCoinPack; id <= kLastCoinPack; ++id) {
        // Ids count from 1 and the vector from 0, so id 11 needs at least 11 items. A missing
        // record is logged and its place stays empty; the other packs keep theirs, as the rank
        // comes from the id.
        if (static_cast<std::size_t>(id) > items.size()) {
            engine::Log::error("ShopScreenBuilder: no store item " + std::to_string(id));
            continue;
        }
        coinPack(grid, items[static_cast<std::size_t>(id - 1)], id - kFirstCoinPack, shop);
    }
}

// A card that sends the player to the screen where the offer is bought.
UiBuilder offer(const UiBuilder& column, const char* name, const char* skin, const char* title,
                const std::string& line, const char* caption, Menu::SelectScreen target, float y) {
    UiBuilder card = column.child(name);
    card.anchor({0.5f, 1}).pos({0, y}).size({560, 340}).sliced("panel_" + std::string(skin));
    UiBuilder heading = ShopWidgets::ribbon(card, "Title", "yellow", title, {400, 90}, 40);
    heading.anchor({0.5f, 1}).pos({0, 30});
    UiBuilder text = card.child("Line");
    // The text and the button below are shifted 100 to the right, leaving the left side for the
    // picture the caller adds to the returned card.
    text.anchor({0.5f, 0}).pos({100, 150}).size({320, 60});
    HudWidgets::label(text, line, 34, Color::white());
    UiBuilder go = HudWidgets::wideButton(card, "GoBtn", "green", "icon_play", caption, {280, 96});
    go.anchor({0.5f, 0}).pos({100, 30});
    ShopWidgets::toScreen(*go.lastButton(), target);
    return card;
}

// The cheapest price among the records still locked, for the offers' "from" line; free records are
// no offer.
template <class Records, class Price>
std::string cheapestLocked(const Records& records, Price price) {
    // Stays -1 until a locked record with a price is found. Locked records at 0, 5000 and 3000
    // beside an owned one at 1000 give 3000. An empty list, or one where just free records are
    // locked, also ends in the "ALL OWNED!" text.
    int best = -1;
    for (const auto& r : records) {
        if (!r.unlocked && price(r) > 0 && (best < 0 || price(r) < best)) {
            best = price(r);
        }
    }
    return best < 0 ? std::string("ALL OWNED!") : "FROM " + engine::groupedText(best);
}

void offers(const UiBuilder& panel) {
    const GameEconomy& economy = GameEconomy::shared();
    UiBuilder column = panel.child("Offers");
    column.anchor({1, 1}).pivot({1, 1}).pos({-70, -200}).size({560, 760});

    // The two cards are placed at -50 and -430, a step of 380 that leaves 40 between cards 340
    // high.
    UiBuilder cars = offer(column, "CarOffer", "blue", "NEW RIDES",
                           cheapestLocked(economy.vehicles, [](const Vehicles& v) { return v.Coins_To_Buy; }),
                           "GARAGE", Menu::SelectScreen::vehicalSelection, -50);
    UiBuilder car = cars.child("Car");
    car.anchor({0, 0.5f}).pos({30, -10}).size({250, 156});
    // Shows the last car design in the table, which need not be the car whose price is quoted.
    car.image(engine::CarThumbnail::paint(CarDesigns::get(CarDesigns::kCount - 1).style));
    car.lastImage()->raycastTarget = false;

    UiBuilder drivers =
        offer(column, "CharacterOffer", "purple", "NEW DRIVERS",
              cheapestLocked(economy.characters, [](const Character& c) { return c.Coins_To_Buy; }),
              "DRIVERS", Menu::SelectScreen::characterSelection, -430);
    UiBuilder badge = drivers.child("Trophy");
    badge.anchor({0, 0.5f}).pos({60, -10}).size({170, 170}).image("icon_trophy");
    badge.lastImage()->raycastTarget = false;
}

} // namespace

void ShopScreenBuilder::build(engine::Scene&, engine::Entity& panel, M_ShopManager& shop) {
    UiBuilder root(panel);
    // The bottom inset keeps the shop, background included, off the strip reserved for the
    // advertising banner.
    root.stretch(0.0f, engine::AdsSdk::kBannerStripHeight, 0.0f, 0.0f).color(kBackground);

    // Slow light rays behind everything give the shop its sparkle.
    UiBuilder rays = root.child("Rays");
    rays.size({2200, 2200}).image("rays", Color::fromHex(0x6F8CFF30));
    rays.lastImage()->raycastTarget = false;
    auto& spin = rays.go().addComponent<engine::RotationTweener>();
    // A full turn ends at the angle it began with, so the loop repeats without a jump; 360 degrees
    // in 60 seconds is 6 degrees a second.
    spin.to = {0, 0, -360};
    spin.duration = 60.0f;
    spin.style = engine::Tweener::Style::Loop;

    // Laid out for a 16:9 screen above the banner's strip, and scaled down as a whole where there is
    // less room.
    UiBuilder content = root.child("Content");
    // Added before the layout calls because its design size sets the size of the content. The
    // pivot at the top centre keeps the header at the top edge when the box is scaled down.
    auto& fit = content.go().addComponent<FitInside>();
    content.anchor({0.5f, 1.0f}).pivot({0.5f, 1.0f}).size(fit.designSize);
    UiBuilder back = ShopWidgets::header(content, shop, "SHOP", 520);
    ShopWidgets::panelAction(*back.lastButton(), &panel, &Menu::ShopScreen_backBtn);
    coinPacks(content, shop);
    offers(content);
}

} // namespace game
