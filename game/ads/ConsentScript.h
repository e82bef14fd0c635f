#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

/// The consent dialog of the first start: holds the world still until the player answers, records the
/// answer the ads facade initialises with, and offers the privacy page.
class ConsentScript : public engine::Component {
public:
    /// Preference keys: the dialog was answered; consent was given; skip the dialog once.
    static constexpr const char* kShowConsent = "showConsent";
    static constexpr const char* kSetConsent = "setConsent";
    static constexpr const char* kComingFromOtherScene = "Coming_From_OtherScene";

    engine::Ref<engine::Entity> dialog;
    /// Address of the privacy page.
    std::string PrivacyPolicy;

    void Start() override;
    void OnApplicationQuit() override;

    void Yes();
    void No();
    /// Declining leaves the dialog to come back at the next start.
    void Decline();
    void openPrivacyPolicy();
    void ShowConsentDialog();

    /// True while the dialog has never been answered.
    static bool showConsent();
    /// True when the player gave consent.
    static bool getuserconsent();

private:
    void close(bool answered, int consent);
};

} // namespace game
