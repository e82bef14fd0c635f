#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// Shows a balance kept in the preference store ("M_No_of_Coins", "M_No_Of_Diamond") and keeps up with
/// whoever changes it: rewards, the first-run top-up, the shop.
class BalanceLabel : public engine::Component {
public:
    /// Seconds between looks at the stored value.
    static constexpr float kRefreshSeconds = 0.25f;

    /// The preference key of the balance.
    std::string key;
    engine::Ref<engine::Text> label;

    /// Shows the value at once, then looks again every `kRefreshSeconds`.
    void OnEnable() override;
    void OnDisable() override;

private:
    void refresh();

    int shown_ = -1;
};

} // namespace game
