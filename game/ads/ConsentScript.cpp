/*
 * Decides at scene start whether to ask for consent, setting the dialog and the time scale
 * together. The outcome is kept in two separate preferences, whether to ask again and the consent
 * itself. The answer methods all go through close, which hides the dialog and lets time run.
 */
#include "game/ads/ConsentScript.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/util/Log.h"

#include <string>

namespace game {

namespace {
engine::Preferences& prefs() {
    return engine::Preferences::current();
}
void setTimeScale(float s) {
    engine::Engine::current().time().setTimeScale(s);
}
} // namespace

void ConsentScript::Start() {
    const bool unanswered = showConsent();
    // The skip is used up as it is read: 1 becomes 0, so the next start goes by the stored answer.
    if (prefs().getInt(kComingFromOtherScene, 0) == 1) {
        prefs().setInt(kComingFromOtherScene, 0);
        engine::setActive(dialog, false);
        // Nothing is asked this time, so nothing may stay paused behind a dialog that is not there.
        setTimeScale(1.0f);
        return;
    }
    setTimeScale(unanswered ? 0.0f : 1.0f);
    engine::setActive(dialog, unanswered);
    engine::Log::info("Initailizing start called...");
}

void ConsentScript::OnApplicationQuit() {
    // A skip still pending at quit would otherwise keep the next launch from asking.
    if (prefs().getInt(kComingFromOtherScene, 0) == 1) {
        prefs().setInt(kComingFromOtherScene, 0);
    }
}

// Without answered, kShowConsent keeps its value: after Decline on a first start it is still 0, so
// showConsent stays true.
void ConsentScript::close(bool answered, int consent) {
    setTimeScale(1.0f);
    engine::setActive(dialog, false);
    if (answered) {
        prefs().setInt(kShowConsent, 1);
    }
    prefs().setInt(kSetConsent, consent);
}

void ConsentScript::Yes() {
    close(true, 1);
}

void ConsentScript::No() {
    close(true, 0);
}

void ConsentScript::Decline() {
    close(false, 0);
    engine::Log::info("Consent: Decline pressed Consent Given " +
                      std::to_string(prefs().getInt(kSetConsent, 0)));
}

void ConsentScript::openPrivacyPolicy() {
    prefs().setInt(kShowConsent, 1);
    engine::Application::openUrl(PrivacyPolicy);
}

void ConsentScript::ShowConsentDialog() {
    engine::setActive(dialog, true);
}

bool ConsentScript::showConsent() {
    return prefs().getInt(kShowConsent, 0) == 0;
}

bool ConsentScript::getuserconsent() {
    return prefs().getInt(kSetConsent, 0) != 0;
}

} // namespace game
