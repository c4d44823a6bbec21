#pragma once

#include "engine/scene/Component.h"

#include <optional>

class GDPRConsentManager;
class LocalizationBooter;
class LocalizedTextContainer;
class PlayerAgeRegistration;

namespace engine {
class Button;
class Slider;
} // namespace engine

namespace platform {
class DateTime;
class Preferences;
} // namespace platform

/// The first scene: asks the player's age once, with a slider, and leads on to the boot. Together with the
/// consent store it asks a player of 13 or over whether ads may be personalised.
///
/// The age is kept with the moment it was entered, so that it grows with the years.
class AgeGateController : public engine::Component {
public:
    /// How the moment of entry is written; the offset is always "+00:00".
    static constexpr std::string_view timeFormat = "yyyy-MM-dd HH:mm:ss zzz";
    /// Stands for every age up to it, so that the slider need not go lower.
    static constexpr int youngestAge = 12;
    /// Players under this are never asked for consent.
    static constexpr int ageOfConsent = 13;

    static void describe(engine::Type<AgeGateController>& type);

    /// The age entered plus the whole years since; -1 when none was entered.
    static int PlayerAge();
    /// Stores the age with this moment, at once.
    static void SetPlayerAge(int age);
    /// What `SetPlayerAge` writes, into any preferences.
    static void storeAge(platform::Preferences& preferences, int age, platform::DateTime enteredAt);
    static bool HasCompletedAgeGate() { return PlayerAge() > 0; }

    void ContinueButtonWasPressed();
    void ConsentHasBeenSet();

    /// A panel waits for the player's answer.
    bool isAsking() const;

private:
    void onFirstFrame() override;

    void showAgePanel();
    void showConsentDialogInDeviceLanguage();
    void loadDeviceLanguage(const engine::Action& then);
    engine::Routine LoadNextScene(bool logAge);

    engine::Ref<LocalizationBooter> locBooter;
    engine::Ref<engine::Object> ageGatePanel;
    engine::Ref<engine::Object> uiBackground;
    engine::Ref<engine::Object> uiLogo;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<LocalizedTextContainer> headerText;
    engine::Ref<LocalizedTextContainer> errorText;
    engine::Ref<LocalizedTextContainer> agreeText;
    engine::Ref<GDPRConsentManager> consentManager;
    /// Outlives this scene, to report the age once the game has booted.
    engine::Ref<PlayerAgeRegistration> ageRegistration;
    /// Replaces this one.
    std::string nextScene = "Boot";

    bool leaving = false;
};
