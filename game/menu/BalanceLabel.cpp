#include "game/menu/BalanceLabel.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"

namespace game {

void BalanceLabel::OnEnable() {
    shown_ = -1;
    refresh();
    invokeRepeating("RefreshBalance", kRefreshSeconds, kRefreshSeconds, [this] { refresh(); });
}

void BalanceLabel::OnDisable() {
    cancelInvoke("RefreshBalance");
}

void BalanceLabel::refresh() {
    const int value = engine::Preferences::current().getInt(key, 0);
    engine::Text* text = label.get();
    // Rewriting an unchanged text would make the label lay itself out again for nothing.
    if (text && value != shown_) {
        text->setText(engine::groupedNumber(value));
        shown_ = value;
    }
}

} // namespace game
