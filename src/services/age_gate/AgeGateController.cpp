/*
 * Decides on the first frame whether the player must give an age, answer the consent question or
 * neither, and then loads the next scene. The age is stored as a number beside a UTC time, and
 * every decision reads it back through `PlayerAge`, which adds the years since. Pressing the
 * continue button only stores the age; leaving goes through `ConsentHasBeenSet`, which the consent
 * store also calls for players too young to be asked. All ways out meet in `LoadNextScene`, where
 * `leaving` lets just the first one through.
 */
#include "services/age_gate/AgeGateController.h"

#include "core/text/Dates.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "services/age_gate/PlayerAgeRegistration.h"
#include "services/telemetry/AndroidPerformanceTunerBooter.h"
#include "state/store/GameStateController.h"

#include <cmath>

namespace {

// Leap days are not counted, so a birthday can come slightly early: 1460 days already make 4
// years.
constexpr int daysInAYear = 365;

void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

void AgeGateController::describe(engine::Type<AgeGateController>& type) {
    type.field("locBooter", &AgeGateController::locBooter);
    type.field("ageGatePanel", &AgeGateController::ageGatePanel);
    type.field("uiBackground", &AgeGateController::uiBackground);
    type.field("uiLogo", &AgeGateController::uiLogo);
    type.field("slider", &AgeGateController::slider);
    type.field("continueButton", &AgeGateController::continueButton);
    type.field("headerText", &AgeGateController::headerText);
    type.field("errorText", &AgeGateController::errorText);
    type.field("agreeText", &AgeGateController::agreeText);
    type.field("consentManager", &AgeGateController::consentManager);
    type.field("ageRegistration", &AgeGateController::ageRegistration);
    type.field("nextScene", &AgeGateController::nextScene);
    type.method("ContinueButtonWasPressed", &AgeGateController::ContinueButtonWasPressed);
    type.method("ConsentHasBeenSet", &AgeGateController::ConsentHasBeenSet);
}

int AgeGateController::PlayerAge() {
    const platform::Preferences& preferences = platform::preferences();
    const int age = preferences.getInt(GameStateController::AgeGateAgeKey, -1);
    // A missing key reads as -1, and a stored 0 or less is treated the same way, as no age
    // entered.
    if (age < 1) {
        return -1;
    }
    const platform::DateTime now = platform::clock().utcNow();
    const std::string enteredAt = preferences.getString(GameStateController::AgeGateTimeKey);
    // An age stored without a time counts as entered now, so no years are added to it. A time that
    // is there but cannot be parsed takes the error path below.
    const std::optional<text::ZonedDate> entered =
        enteredAt.empty() ? text::ZonedDate{now, {}} : text::parseZonedDate(enteredAt, timeFormat);
    if (!entered) {
        engine::log::error(
            "[AgeGateController] Failed to parse the age gate time so going to fall back to using the "
            "exact age the player entered");
        return age;
    }
    // A clock set back never makes the player younger.
    const double days = std::max(0.0, (now - entered->utc()).totalDays());
    // Only whole years count: 12 entered 800 days ago gives 12 + 2 = 14, while 364 days add
    // nothing.
    return age + static_cast<int>(std::floor(days / daysInAYear));
}

void AgeGateController::SetPlayerAge(int age) {
    storeAge(platform::preferences(), age, platform::clock().utcNow());
}

void AgeGateController::storeAge(platform::Preferences& preferences, int age, platform::DateTime enteredAt) {
    // The age and its time must be written together, because a new age beside an older time would
    // gain years that have not passed since it was entered.
    preferences.setInt(GameStateController::AgeGateAgeKey, age);
    preferences.setString(GameStateController::AgeGateTimeKey, text::formatDate(enteredAt, timeFormat));
}

bool AgeGateController::isAsking() const {
    const bool consentShown = consentManager && consentManager->isAsking();
    // `leaving` comes first because the consent panel can still be active when the way out has
    // begun: `ShowConsentDialog` leads on before it hides that panel.
    return !leaving && ((ageGatePanel && ageGatePanel->isActive()) || consentShown);
}

void AgeGateController::onFirstFrame() {
    const int age = PlayerAge();
    const bool hasConsent = consentManager && consentManager->hasConsentData;
    // With no stored answer, 12 leads on and 20 gets the dialog; with one, both lead on. An age of
    // -1 gets the age panel even if an answer is stored. A player who entered 12 and has no stored
    // answer gets the dialog from 365 days later, when the age reads 13.
    if (age >= 1 && (hasConsent || age < ageOfConsent)) {
        start(LoadNextScene(false));
    } else if (age >= ageOfConsent) {
        showConsentDialogInDeviceLanguage();
    } else {
        showAgePanel();
    }
}

void AgeGateController::showConsentDialogInDeviceLanguage() {
    setActive(uiBackground, false);
    setActive(uiLogo, false);
    loadDeviceLanguage(whileAlive([this] {
        if (consentManager) {
            consentManager->ShowConsentDialog();
        }
    }));
}

void AgeGateController::showAgePanel() {
    for (const auto& object : {uiBackground, uiLogo, ageGatePanel}) {
        setActive(object, false);
    }
    if (errorText) {
        errorText->object().setActive(false);
        if (engine::Object* holder = errorText->object().parent()) {
            holder->setActive(false);
        }
    }
    if (agreeText) {
        agreeText->object().setActive(true);
    }
    // The panel returns only when the language load calls back. Without a `locBooter` that happens
    // before the labels below have their keys, but still within this call.
    loadDeviceLanguage(whileAlive([this] { setActive(ageGatePanel, true); }));
    const std::pair<engine::Ref<LocalizedTextContainer>, TextKey> labels[] = {
        {headerText, TextKey("age_gate_header")},
        {errorText, TextKey("age_gate_error")},
        {agreeText, TextKey("privacy_agree")}};
    for (const auto& [label, key] : labels) {
        if (label) {
            label->presetAR();
            label->setLocalizationKey(key);
        }
    }
    // `ShowConsentDialog` returns without leading on when an answer is stored, so here the button
    // itself must lead on. This is the case of a kept answer with no age beside it.
    if (continueButton && consentManager && consentManager->hasConsentData) {
        continueButton->onClick.listen(whileAlive(&AgeGateController::ConsentHasBeenSet));
    }
}

/// The device's language, if the game has it, loaded without being saved: the player has not chosen it.
void AgeGateController::loadDeviceLanguage(const engine::Action& then) {
    if (!locBooter) {
        engine::log::error(
            "[AgeGateController] There is no localisation step to load the device's language with");
        // The caller's step still runs, in whatever language is set; otherwise neither panel would
        // ever open.
        then();
        return;
    }
    const std::string code =
        SimplifiedLocControl::languageCodeForSystemLanguage(locBooter->getSupportedSystemLanguage());
    locBooter->bootstrap(code, false, then);
}

void AgeGateController::ContinueButtonWasPressed() {
    if (!slider) {
        return;
    }
    const float value = slider->value();
    // The slider's lowest position stands for 12, which is below the age of consent. Elsewhere the
    // fraction is cut off, so 17.9 is stored as 17.
    SetPlayerAge(value <= slider->minValue() ? youngestAge : static_cast<int>(value));
}

void AgeGateController::ConsentHasBeenSet() {
    start(LoadNextScene(true));
}

engine::Routine AgeGateController::LoadNextScene(bool logAge) {
    // Two answers in one frame lead on only once.
    if (leaving) {
        co_return;
    }
    leaving = true;
    setActive(ageGatePanel, false);
    // `PlayerAge` is read only after this wait, so an age stored later in the same frame as the
    // button press still counts.
    co_await engine::nextFrame();
    engine::scenes().load(nextScene);
    platform::attribution().setPlayerAge(PlayerAge());
    // `logAge` is false only when `onFirstFrame` leads on by itself, so a start that asked nothing
    // reports no age here.
    if (logAge && ageRegistration) {
        ageRegistration->reportAtGameStart();
    }
    // The boot stops the recording once it has finished.
    if (const engine::Ref<AndroidPerformanceTunerBooter> telemetry =
            AndroidPerformanceTunerBooter::instance()) {
        telemetry->StartRecordingLoadingTime({.state = platform::LoadingState::FirstRun},
                                             {.level = AndroidPerformanceTunerBooter::Level::Invalid,
                                              .gameplayType = AndroidPerformanceTunerBooter::Gameplay::Menu});
    }
}
