#include "game/scenes/menu/MenuRewardsBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/menu/M_ShopManager.h"
#include "game/rewards/CardStats.h"
#include "game/rewards/DailyRewared.h"
#include "game/rewards/TreasureManager.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/MenuWidgets.h"

#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;
using Menu = M_MenuController;

namespace {

constexpr int kGifts = 7;
const Color kCream = Color::fromHex(0xFFF4DCFF);

void menuButtons(Menu& menu) {
    engine::Entity* row = menu._MenuPanel ? menu._MenuPanel->findDescendant("BottomRow") : nullptr;
    if (!row) {
        return;
    }
    UiBuilder bottom(*row);
    UiBuilder chest = HudWidgets::roundButton(bottom, "ChestBtn", "purple", "chest_gold", 110);
    chest.anchor({0, 0.5f}).pos({260, 0});
    MenuWidgets::onClick(*chest.lastButton(), &menu, [](Menu& m) { m.ShowTreasurePanel(); });
    menu._MainMenuBtns.emplace_back(chest.lastButton());
    UiBuilder badge = chest.child("NotifyUI");
    badge.anchor({1, 1}).pos({6, 6}).size({46, 46}).image("round_red");
    badge.lastImage()->raycastTarget = false;
    UiBuilder mark = badge.child("Mark");
    mark.stretch(0, 6, 0, 0);
    HudWidgets::label(mark, "!", 30);
    menu.NotifyUI = &badge.go();
    // A chest that became ready while the player was away is marked as the menu comes up.
    const TreasureManager* chests = TreasureManager::instance.get();
    badge.go().setActive(chests && chests->readyToClaim());

    UiBuilder gift = HudWidgets::roundButton(bottom, "DailyBtn", "green", "coin", 110);
    gift.anchor({0, 0.5f}).pos({400, 0});
    MenuWidgets::onClick(*gift.lastButton(), &menu, [](Menu& m) { m.OpenDailyRewaredPanel(); });
    menu._MainMenuBtns.emplace_back(gift.lastButton());
}

// One day of the calendar: 0 the day, 1 the coin, 2 the "available" marker, 3 the amount, 4 the tick.
engine::Entity& dayPanel(UiBuilder& row, int day, const DailyReward& gift) {
    UiBuilder p = row.child("Day" + std::to_string(day));
    p.pos({(static_cast<float>(day) - 4.0f) * 190.0f, 0})
        .size({176, 230})
        .sliced(day == kGifts ? "panel_orange" : "panel_blue");
    UiBuilder title = p.child("Title");
    title.anchor({0.5f, 1}).pos({0, -30}).size({170, 44});
    HudWidgets::label(title, "DAY " + std::to_string(day), 30);
    UiBuilder icon = p.child("Icon");
    icon.pos({0, 10}).size({90, 90}).image(gift.Gems > 0 ? "diamond" : "coin");
    icon.lastImage()->raycastTarget = false;
    UiBuilder available = p.child("Available");
    available.stretch(-8, -8, -8, -8).sliced("panel_yellow", Color{1, 1, 1, 0.55f});
    available.lastImage()->raycastTarget = false;
    available.go().setActive(false);
    UiBuilder amount = p.child("Amount");
    amount.anchor({0.5f, 0}).pos({0, 34}).size({170, 44});
    HudWidgets::label(amount, std::to_string(gift.Coins), 32, HudWidgets::kGoldText);
    UiBuilder tick = p.child("Collected");
    tick.size({90, 90}).image("icon_check");
    tick.lastImage()->raycastTarget = false;
    tick.go().setActive(false);
    return p.go();
}

} // namespace

void MenuRewardsBuilder::build(const UiBuilder& canvas, Menu& menu, M_ShopManager& shop) {
    menuButtons(menu);
    if (menu._CarEconomy && menu._VehicalSelectionPanel) {
        garageCards(*menu._CarEconomy, *menu._VehicalSelectionPanel);
    }
    UiBuilder box =
        HudWidgets::popup(canvas, "_dailyRewaredPanel", "navy", "DAILY GIFTS", {1500, 760}, "green");
    engine::Entity& panel = *box.go().parent();
    panel.setActive(false);
    auto& daily = panel.addComponent<DailyRewared>();
    daily.Economy = &GameEconomy::shared();
    daily.Shop = &shop;
    menu._dailyRewaredPanel = &panel;

    UiBuilder row = box.child("Calendar");
    row.pos({0, 110}).size({1400, 240});
    const auto& gifts = GameEconomy::shared().daily_Rewards;
    for (int day = 1; day <= kGifts; ++day) {
        const DailyReward none;
        const DailyReward& g =
            static_cast<std::size_t>(day) <= gifts.size() ? gifts[static_cast<std::size_t>(day - 1)] : none;
        daily.dailyPanels.emplace_back(&dayPanel(row, day, g));
    }
    UiBuilder quantity = box.child("txt_rewaredquantity");
    quantity.pos({0, -60}).size({600, 80});
    daily.txt_rewaredquantity = &HudWidgets::label(quantity, "", 60, HudWidgets::kGoldText);
    UiBuilder left = box.child("remainingTimetxt");
    left.pos({0, -140}).size({800, 60});
    daily.remainingTimetxt = &HudWidgets::label(left, "", 40, kCream);

    UiBuilder claim = HudWidgets::wideButton(box, "Claimbtn", "green", "icon_check", "CLAIM", {360, 120});
    claim.anchor({0.5f, 0}).pos({-210, 70});
    daily.Claimbtn = claim.lastButton();
    UiBuilder twice =
        HudWidgets::wideButton(box, "Claim2Xbtn", "orange", "icon_video", "CLAIM 2X", {360, 120});
    twice.anchor({0.5f, 0}).pos({210, 70});
    daily.Claim2Xbtn = twice.lastButton();
    const engine::Ref<DailyRewared> ref = &daily;
    claim.lastButton()->onClick.addListener([ref] {
        if (ref) {
            ref->ClaimRewared();
        }
    });
    twice.lastButton()->onClick.addListener([ref] {
        if (ref) {
            ref->Claim2X();
        }
    });
    UiBuilder close = HudWidgets::roundButton(box, "Close", "red", "icon_close", 100);
    close.anchor({1, 1}).pos({-20, -20});
    close.lastButton()->onClick.addListener([ref] {
        if (ref) {
            ref->CloseRewaredPopup();
        }
    });

    // The coins fly from the middle of the screen into the coin balance.
    UiBuilder coins = canvas.child("DailyRewardCoins");
    coins.stretch();
    daily.dailyRewardParent = &coins.go();
    UiBuilder coinModel = coins.child("CoinTemplate");
    coinModel.size({70, 70}).image("coin");
    coinModel.go().setActive(false);
    daily.coin = &coinModel.go();
    engine::Entity* balance = menu._MenuPanel ? menu._MenuPanel->findDescendant("Coins") : nullptr;
    engine::Entity* icon = balance ? balance->findChild("Icon") : nullptr;
    if (icon) {
        daily.coinsFinalPos = icon->getComponent<engine::UiRect>();
    }
}

// The garage's card plates follow the car tapped in its row.
void MenuRewardsBuilder::garageCards(M_CarEconomy& garageRef, engine::Entity& cars) {
    M_CarEconomy* garage = &garageRef;
    engine::Entity* plate = garage->ProgressPanel.get();
    if (!plate) {
        return;
    }
    auto& stats = plate->addComponent<CardStats>();
    stats.CardPanel = garage->CardPanel;
    stats.UpgradePanel = garage->UpgradePanel;
    stats.CardTxt = garage->CardTxt;
    stats.UpgradeTxt = garage->UpgradeTxt;
    stats.LevelTxt = garage->LevelTxt;
    stats.UpgradefillImage = garage->UpgradefillImage;
    const engine::Ref<CardStats> ref = &stats;
    for (std::size_t i = 0; i < GameEconomy::shared().vehicles.size(); ++i) {
        engine::Entity* b = cars.findDescendant("Car" + std::to_string(i));
        engine::Button* button = b ? b->getComponent<engine::Button>() : nullptr;
        if (button) {
            button->onClick.addListener([ref, i] {
                if (ref) {
                    ref->show(static_cast<int>(i));
                }
            });
        }
    }
}

} // namespace game
