/*
 * Keeps the player's answer about personalised ads and turns it, together with the age, into
 * settings for the ad networks. At registration a stored answer is read and applied at once;
 * otherwise `ShowConsentDialog` asks, and `answer` saves the choice, applies it and starts the
 * attribution service. `hasConsentData` tells a stored refusal from no answer at all. The age
 * comes from `AgeGateController`, so it must be stored before the dialog is shown or the settings
 * are applied.
 */
#include "services/age_gate/GDPRConsentManager.h"

#include "core/json/GenericsJSONParser.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "services/age_gate/AgeGateController.h"

namespace {

using platform::AdTag;

// Both limits are inclusive. A player of 13 is old enough to be asked but is still set up as a
// child, 14 to 17 count as minors, and from 18 the answer alone decides.
constexpr int oldestChild = 13;
constexpr int oldestMinor = 17;

AdTag tag(bool on) {
    return on ? AdTag::Yes : AdTag::No;
}

} // namespace

void GDPRConsentManager::describe(engine::Type<GDPRConsentManager>& type) {
    type.field("consentAgreementPanel", &GDPRConsentManager::consentAgreementPanel);
    type.field("unopenedPolicyNotes", &GDPRConsentManager::unopenedPolicyNotes);
    type.field("ageGatePanel", &GDPRConsentManager::ageGatePanel);
    type.field("agreementText", &GDPRConsentManager::agreementText);
    type.field("ageGateController", &GDPRConsentManager::ageGateController);
    type.method("ShowConsentDialog", &GDPRConsentManager::ShowConsentDialog);
    type.method("SetGDPRConsent", &GDPRConsentManager::SetGDPRConsent);
    type.method("SetRejectConsent", &GDPRConsentManager::SetRejectConsent);
    type.method("SetNonGDPRConsent", &GDPRConsentManager::SetNonGDPRConsent);
    type.method("PrivacyPolicyWasPressed", &GDPRConsentManager::PrivacyPolicyWasPressed);
}

// An empty result means "ask again", which differs from a stored `false`, a real refusal. A read
// that gives nothing without an error passes quietly, while a failed read or unusable content
// leaves a warning.
std::optional<GDPRConsentManager::ConsentSaveData>
GDPRConsentManager::readConsentFile(const platform::Files& files, const std::string& path) {
    std::optional<std::string> json;
    try {
        json = files.read(path);
    } catch (const platform::FileError& error) {
        engine::log::warning(
            "[GDPRConsentManager] The consent answer cannot be read, so it will be asked again: {}",
            error.what());
        return std::nullopt;
    }
    if (!json) {
        return std::nullopt;
    }
    engine::log::info("Consent Json: {}", *json);
    const JsonValue value = GenericsJSONParser::JsonDecode(*json);
    // Each step yields null when the one before it fails, so a root that is no object, a missing
    // member and a value that is no boolean all end in the same check. A text such as "yes" is
    // therefore no answer.
    const JsonValue* member = value.asObject() ? value.asObject()->find("didConsent") : nullptr;
    const bool* didConsent = member ? member->asBool() : nullptr;
    if (!didConsent) {
        engine::log::warning("[GDPRConsentManager] {} holds no answer, so it will be asked again: {}", path,
                             *json);
        return std::nullopt;
    }
    return ConsentSaveData{.didConsent = *didConsent};
}

void GDPRConsentManager::writeConsentFile(platform::Files& files, const std::string& path,
                                          ConsentSaveData data) {
    const std::optional<std::string> json =
        GenericsJSONParser::JsonEncode(JsonObject{{"didConsent", data.didConsent}});
    // A `FileError` is left to the caller; `SaveConsentJson` catches it.
    files.writeAtomically(path, *json);
}

std::string GDPRConsentManager::pathOfFile() {
    return platform::dataFolder().pathOf(consentSavePath);
}

void GDPRConsentManager::registerSelf() {
    // Only the first store counts; a second would answer for a player that it never asked.
    if (instance() && instance() != this) {
        object().destroy();
        // Leaving before the base class registers keeps the first instance in place, and the
        // duplicate neither reads the file nor touches the ad settings.
        return;
    }
    SingletonBehaviour::registerSelf();
    if (const std::optional<ConsentSaveData> stored = readConsentFile(platform::files(), pathOfFile())) {
        saveData = *stored;
        hasConsentData = true;
        InitializeAdPrivacySettings();
    }
}

bool GDPRConsentManager::isAsking() const {
    return consentAgreementPanel && consentAgreementPanel->isActive();
}

void GDPRConsentManager::ShowConsentDialog() {
    if (hasConsentData) {
        return;
    }
    // An age not yet entered reads as -1 and takes this path too, leading on without a question,
    // so the age must be stored before this call.
    if (AgeGateController::PlayerAge() < AgeGateController::ageOfConsent) {
        if (ageGateController) {
            ageGateController->ConsentHasBeenSet();
        }
        if (consentAgreementPanel) {
            consentAgreementPanel->setActive(false);
        }
        return;
    }
    if (ageGatePanel) {
        ageGatePanel->setActive(false);
    }
    if (agreementText) {
        agreementText->presetAR();
    }
    if (consentAgreementPanel) {
        consentAgreementPanel->setActive(true);
    }
    engine::log::info("Showing consent dialog...");
}

void GDPRConsentManager::SetGDPRConsent() {
    answer(true);
}

void GDPRConsentManager::SetRejectConsent() {
    answer(false);
}

void GDPRConsentManager::answer(bool didConsent) {
    // Both members are set before the save, because `SaveConsentJson` takes the answer from
    // `saveData` for the file and for the ad settings alike.
    hasConsentData = true;
    saveData.didConsent = didConsent;
    SaveConsentJson();
    platform::attribution().setConsent({.dataUsage = didConsent, .adsPersonalization = didConsent});
    // Started only after `setConsent`, so that the service begins with the player's choice in
    // place.
    platform::attribution().start();
    if (consentAgreementPanel) {
        consentAgreementPanel->setActive(false);
    }
}

void GDPRConsentManager::SetNonGDPRConsent() {
    // Only the attribution service hears of this. No answer is stored and `hasConsentData` stays
    // as it was, so a later `ShowConsentDialog` can still ask.
    platform::attribution().setConsentNotApplicable();
}

void GDPRConsentManager::PrivacyPolicyWasPressed() {
    const bool opened = openPrivacyPolicy();
    for (const engine::Ref<engine::Object>& note : unopenedPolicyNotes) {
        if (note) {
            // The notes appear when the page did not open, and a later press that succeeds hides
            // them again.
            note->setActive(!opened);
        }
    }
}

bool GDPRConsentManager::openPrivacyPolicy() {
    // The page's name is itself a localised text, so each language can name its own page. It must
    // then be found in the content before it can be opened.
    const std::string page = SimplifiedLocControl::localString("privacy_policy_url");
    const std::optional<std::string> path = engine::resources::locate(page);
    if (!path) {
        engine::log::error("[GDPRConsentManager] The privacy policy {} is not in the content", page);
        return false;
    }
    try {
        platform::addressOpener().open(*path);
        return true;
    } catch (const std::runtime_error& error) {
        // A desktop without a browser is no fault of the game's.
        engine::log::warning("[GDPRConsentManager] The privacy policy could not be opened: {}", error.what());
        return false;
    }
}

void GDPRConsentManager::SaveConsentJson() {
    try {
        writeConsentFile(platform::files(), pathOfFile(), saveData);
    } catch (const platform::FileError& error) {
        // The answer still holds for this run; the next start asks again.
        engine::log::error("[GDPRConsentManager] The consent answer could not be saved: {}", error.what());
    }
    // Outside the `try`, so that the networks follow the answer even when it could not be saved.
    InitializeAdPrivacySettings();
}

/// Children are treated as such whatever they answered, and minors never consent to the second network.
void GDPRConsentManager::InitializeAdPrivacySettings() const {
    const int age = AgeGateController::PlayerAge();
    const bool consented = saveData.didConsent;
    platform::AdsSdk& ads = platform::ads();
    platform::MetadataAdNetwork& metadata = ads.metadataNetwork();
    platform::StatusAdNetwork& status = ads.statusNetwork();
    platform::AdRequestConfiguration request;
    if (age > oldestChild) {
        request.childDirectedTreatment = AdTag::No;
        // A refusal is passed on as being under the age of consent: at 20, `false` gives `Yes` and
        // `true` gives `No`.
        request.underAgeOfConsent = tag(!consented);
        metadata.commit("privacy.useroveragelimit", true);
        metadata.commit("user.nonbehavioral", false);
        metadata.commit("gdpr.consent", consented);
        metadata.commit("privacy.consent", consented);
        status.setConsent(consented);
        status.setDoNotTrack(!consented);
    } else {
        // The answer is not read in this branch. An unknown age of -1 also lands here, so it gets
        // the strictest settings.
        request.childDirectedTreatment = AdTag::Yes;
        request.underAgeOfConsent = AdTag::Yes;
        metadata.commit("privacy.useroveragelimit", false);
        metadata.commit("user.nonbehavioral", true);
    }
    // Must follow the block above, since it overrides part of it: a player of 16 who agreed had
    // `underAgeOfConsent` set to `No` and "gdpr.consent" to true, and these now become `Yes` and
    // false. For a child it adds the refusals that the branch above leaves out.
    if (age <= oldestMinor) {
        request.underAgeOfConsent = AdTag::Yes;
        metadata.commit("gdpr.consent", false);
        status.setConsent(false);
    }
    // Handed over last, once both age checks have settled the request's values.
    ads.setRequestConfiguration(request);
}
