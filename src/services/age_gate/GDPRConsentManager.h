#pragma once

#include "core/objects/SingletonBehaviour.h"

#include <optional>
#include <vector>

class AgeGateController;
class LocalizedTextContainer;

namespace platform {
class Files;
}

/// Keeps the player's answer to whether ads may be personalised, in a file of its own, and applies it with
/// the player's age to the ad service and its networks. It outlives the first scene, since the ads service
/// asks it before every ad request.
class GDPRConsentManager : public SingletonBehaviour<GDPRConsentManager> {
public:
    /// In the data folder.
    static constexpr std::string_view consentSavePath = "consentData.json";

    struct ConsentSaveData {
        bool didConsent = false;
    };

    static void describe(engine::Type<GDPRConsentManager>& type);

    /// What the file at `path` says; nothing when it is missing, and also, with an error logged, when it
    /// cannot be read as an answer.
    static std::optional<ConsentSaveData> readConsentFile(const platform::Files& files,
                                                          const std::string& path);
    /// Replaces the file at `path` in one step.
    static void writeConsentFile(platform::Files& files, const std::string& path, ConsentSaveData data);

    void ShowConsentDialog();
    void SetGDPRConsent();
    void SetRejectConsent();
    /// For a player to whom the data-protection rules do not apply. It stores nothing.
    void SetNonGDPRConsent();
    /// Opens the policy, or says on the gate's cards that it could not be opened: before the boot there is
    /// no dialog to say it in.
    void PrivacyPolicyWasPressed();
    /// Shows the page that the text "privacy_policy_url" names, in the desktop's program for it. False when
    /// there is no such program, or no such page.
    static bool openPrivacyPolicy();
    void SaveConsentJson();
    void InitializeAdPrivacySettings() const;

    /// The consent panel waits for an answer.
    bool isAsking() const;

    /// An answer was read from the file or given in this run.
    bool hasConsentData = false;
    ConsentSaveData saveData;

private:
    void registerSelf() override;

    void answer(bool didConsent);
    static std::string pathOfFile();

    engine::Ref<engine::Object> consentAgreementPanel;
    /// Shown when the policy could not be opened, hidden when it could.
    std::vector<engine::Ref<engine::Object>> unopenedPolicyNotes;
    engine::Ref<engine::Object> ageGatePanel;
    engine::Ref<LocalizedTextContainer> agreementText;
    engine::Ref<AgeGateController> ageGateController;
};
