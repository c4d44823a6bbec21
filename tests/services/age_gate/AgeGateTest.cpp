/*
 * Checks which questions a player meets before the game starts, and what the ad and attribution
 * services are told as a result. The AgeGateStart tests run the whole game on a data folder
 * prepared beforehand, so stored ages and consent files must be written before firstScreen()
 * launches it. The AdPrivacySettings tests leave out the scenes and create the consent manager
 * directly on a simulated platform. In both, the stored age and the consent answer together decide
 * the privacy settings.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "platform/Platform.h"
#include "services/ads/MediatedAdsController.h"
#include "services/age_gate/AgeGateController.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"
#include "support/ComponentTest.h"

#include <filesystem>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The whole game from its first scene, on a data folder that the test fills as an earlier start would have.
class AgeGateStart : public BootedGameTest {
protected:
    // Set in the constructor, so that it already holds when a test first calls launch().
    AgeGateStart() { firstStart = true; }

    /// Leaves the folder with an age entered `daysAgo`, or none for an age below 1.
    void storeAge(int age, double daysAgo = 0) {
        if (age >= 1) {
            // The game is not running yet, so its preferences file is written through a separate
            // Preferences object on the same path. Both objects are gone again before the game is
            // launched.
            platform::Files disk;
            platform::Preferences preferences(disk, data.path() / platform::Preferences::fileName);
            // The moment of entry is moved into the past, because the player's present age is
            // worked out from it.
            AgeGateController::storeAge(preferences, age, clock.utcNow().addDays(-daysAgo));
        }
    }

    void storeConsentFile(std::string_view json) {
        data.write(std::string(GDPRConsentManager::consentSavePath), json);
    }

    void emptyTheDataFolder() {
        // The game has to go first, so that nothing of it still uses the files while they are
        // removed.
        game.reset();
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            std::filesystem::remove_all(entry.path());
        }
    }

    /// What the first scene does after a few frames: "leads on", "asks age" or "asks consent".
    std::string firstScreen() {
        launch();
        stepFrames(4);
        // A loaded Boot scene means that the gate has let the player through, so the panels need
        // no look. Otherwise the age panel is tested before the consent panel.
        if (engine::scenes().isLoaded("Boot")) {
            return "leads on";
        }
        return isShown("AgePanel") ? "asks age" : isShown("ConsentPanel") ? "asks consent" : "shows nothing";
    }

    static bool isShown(std::string_view name) {
        // The lookup may give null, and an object that is found may still be inactive; neither
        // counts as shown.
        const engine::Object* object = engine::scenes().findNamed(name);
        return object && object->isActive();
    }

    std::string analyticsEvents() const { return data.read("analytics-hosted.jsonl"); }

    // The object and its component must exist, since both results are dereferenced unchecked.
    // Tests therefore establish first which panel is up.
    template <class T>
    T& named(std::string_view name) {
        return *engine::scenes().findNamed(name)->get<T>();
    }
};

TEST_F(AgeGateStart, AsksOnlyWhatItDoesNotKnowYet) {
    struct Case {
        int age;
        std::string_view consentFile;
        std::string_view outcome;
    };
    // The limit lies between 12 and 13: at 13 a missing answer is asked for, at 12 the game leads
    // on without one. Without an age, even a stored answer does not spare the player the age
    // question.
    const Case cases[] = {
        {30, R"({"didConsent": true})", "leads on"},
        {30, R"({"didConsent": false})", "leads on"},
        {30, "", "asks consent"},
        {13, "", "asks consent"},
        {12, "", "leads on"},
        {5, R"({"didConsent": true})", "leads on"},
        {0, R"({"didConsent": true})", "asks age"},
        {0, "", "asks age"},
        // A file that is no answer is asked again.
        {30, "{didConsent", "asks consent"},
        {30, R"({"didConsent": "yes"})", "asks consent"},
    };
    for (const auto& [age, consentFile, outcome] : cases) {
        // Each row launches a game of its own, so the game and files of the row before must be
        // cleared away first.
        emptyTheDataFolder();
        storeAge(age);
        // A row with an empty text leaves no file at all, which is not the same as a file without
        // a usable answer.
        if (!consentFile.empty()) {
            storeConsentFile(consentFile);
        }
        EXPECT_EQ(firstScreen(), outcome) << age << " " << consentFile;
    }
    // Exactly two warnings, one for each of the last two rows: broken JSON, and a text where a
    // boolean belongs. A missing file gives no such warning.
    EXPECT_THAT(logs.takeWarnings(),
                Contains(HasSubstr("holds no answer, so it will be asked again")).Times(2));
}

TEST_F(AgeGateStart, TheAgeGrowsWithTheYearsUntilConsentIsAsked) {
    // 731 days cover two full years even if a leap day falls among them, so 12 becomes 14 and
    // consent is due. The 364 days further down fall short of one year, so that player stays 12.
    storeAge(12, 2 * 365 + 1);
    EXPECT_EQ(firstScreen(), "asks consent");
    EXPECT_EQ(AgeGateController::PlayerAge(), 14);

    emptyTheDataFolder();
    storeAge(12, 364);
    EXPECT_EQ(firstScreen(), "leads on");
    EXPECT_EQ(AgeGateController::PlayerAge(), 12);

    // Without a readable moment the age stays as it was entered.
    platform::preferences().setString(GameStateController::AgeGateTimeKey, "last spring");
    EXPECT_EQ(AgeGateController::PlayerAge(), 12);
    // The unreadable moment is logged as an error once. Below, the moment is removed altogether,
    // and the age again stays at 12.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Failed to parse the age gate time")));
    platform::preferences().remove(GameStateController::AgeGateTimeKey);
    EXPECT_EQ(AgeGateController::PlayerAge(), 12);
}

TEST_F(AgeGateStart, TheAgeEnteredIsReportedOnceTheGameHasBootedAndTheAnswerOutlivesTheGate) {
    ASSERT_EQ(firstScreen(), "asks age");
    // 40 is well above the consent limit, so confirming the age must bring up the consent panel
    // next.
    named<engine::Slider>("Slider").setValue(40);
    named<engine::Button>("Confirm").onClick.invoke();
    ASSERT_TRUE(isShown("ConsentPanel"));
    named<engine::Button>("Confirm").onClick.invoke();
    // The age was entered before the boot, so its event can be looked for only after the boot is
    // finished.
    finishBoot();
    stepFrames(2);

    const std::string events = analyticsEvents();
    const std::string event = "PLAYER_AGE_REGISTERED:registeredAge_40";
    ASSERT_THAT(events, HasSubstr(event));
    // The first and the last place of the event are the same, so it was written exactly once.
    EXPECT_EQ(events.find(event), events.rfind(event));
    EXPECT_FALSE(engine::scenes().isLoaded("AgeGate"));
    // The manager must outlive the AgeGate scene, which is unloaded by now.
    ASSERT_TRUE(GDPRConsentManager::instance());
    EXPECT_THAT(MediatedAdsController::requestExtras(), IsEmpty());
    EXPECT_EQ(data.read(std::string(GDPRConsentManager::consentSavePath)), R"({"didConsent":true})");
    EXPECT_EQ(platform::attribution().playerAge(), 40);
    EXPECT_TRUE(platform::attribution().isTracking());
}

TEST_F(AgeGateStart, AChildIsNeitherAskedNorTracked) {
    ASSERT_EQ(firstScreen(), "asks age");
    // The slider is left untouched, so its starting value is confirmed: 12, just below the age at
    // which consent is asked.
    named<engine::Button>("Confirm").onClick.invoke();
    finishBoot();
    EXPECT_EQ(AgeGateController::PlayerAge(), 12);
    EXPECT_THAT(analyticsEvents(), HasSubstr("PLAYER_AGE_REGISTERED:registeredAge_12"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / GDPRConsentManager::consentSavePath));
    EXPECT_TRUE(platform::attribution().isAnonymised());
    EXPECT_FALSE(platform::attribution().isTracking());
    // No answer was stored, yet the ad requests carry the same restriction as after a refusal.
    EXPECT_EQ(MediatedAdsController::requestExtras().at("rdp"), "1");
}

/// What the ad service and its two networks are told, by age and answer.
class AdPrivacySettings : public ComponentTest {};

TEST_F(AdPrivacySettings, FollowTheAgeAndTheAnswer) {
    using enum platform::AdTag;
    // The optional fields tell a setting that was never passed on (nullopt) from one passed on as
    // false.
    struct Case {
        int age;
        bool consented;
        platform::AdTag childDirected;
        platform::AdTag underAgeOfConsent;
        bool overAgeLimit;
        bool nonBehavioral;
        bool gdprConsent;
        std::optional<bool> privacyConsent;
        bool secondConsent;
        std::optional<bool> secondDoNotTrack;
        bool restricted;
    };
    // Three limits show here. Up to 13 the player is treated as a child, and privacyConsent and
    // secondDoNotTrack stay unset whatever the answer. From 14 those two follow the answer, but
    // gdprConsent and secondConsent still stay false. From 18 a yes makes these two true as well
    // and lifts underAgeOfConsent, while a no keeps it at Yes even at 30.
    const Case cases[] = {
        // No age counts as a child's.
        {-1, true, Yes, Yes, false, true, false, std::nullopt, false, std::nullopt, false},
        {13, true, Yes, Yes, false, true, false, std::nullopt, false, std::nullopt, false},
        {14, true, No, Yes, true, false, false, true, false, false, false},
        {17, false, No, Yes, true, false, false, false, false, true, true},
        {18, true, No, No, true, false, true, true, true, false, false},
        {30, false, No, Yes, true, false, false, false, false, true, true},
    };
    for (const Case& row : cases) {
        testPlatform.restart();
        // The row with -1 sets no age at all, which stands for a player whose age is unknown.
        if (row.age > 0) {
            AgeGateController::SetPlayerAge(row.age);
        }
        GDPRConsentManager& consent = make<GDPRConsentManager>();
        // The answer is put in by hand instead of through the panel; saving it then also applies
        // the settings that are read below.
        consent.hasConsentData = true;
        consent.saveData.didConsent = row.consented;
        consent.SaveConsentJson();

        platform::AdsSdk& ads = platform::ads();
        const auto flag = [&ads](std::string_view key) { return ads.metadataNetwork().flag(key); };
        const std::string name = fmt::format("age {}, consented {}", row.age, row.consented);
        EXPECT_EQ(ads.requestConfiguration(),
                  (platform::AdRequestConfiguration{row.childDirected, row.underAgeOfConsent}))
            << name;
        EXPECT_EQ(flag("privacy.useroveragelimit"), row.overAgeLimit) << name;
        EXPECT_EQ(flag("user.nonbehavioral"), row.nonBehavioral) << name;
        EXPECT_EQ(flag("gdpr.consent"), row.gdprConsent) << name;
        EXPECT_EQ(flag("privacy.consent"), row.privacyConsent) << name;
        EXPECT_EQ(ads.statusNetwork().consent(), row.secondConsent) << name;
        EXPECT_EQ(ads.statusNetwork().doNotTrack(), row.secondDoNotTrack) << name;
        EXPECT_EQ(MediatedAdsController::requestExtras().contains("rdp"), row.restricted) << name;
        // The manager is destroyed at once, so that the next row can create its own.
        consent.object().destroyNow();
    }
}

TEST_F(AdPrivacySettings, AreAppliedFromTheFileAtStartAndNotWithoutOne) {
    AgeGateController::SetPlayerAge(30);
    // Without a stored answer, creating the manager passes nothing on and does not start
    // attribution.
    make<GDPRConsentManager>().object().destroyNow();
    EXPECT_FALSE(platform::ads().requestConfiguration());
    EXPECT_FALSE(platform::attribution().isStarted());

    testPlatform.folder.write(std::string(GDPRConsentManager::consentSavePath), R"({"didConsent": false})");
    testPlatform.restart();
    const GDPRConsentManager& consent = make<GDPRConsentManager>();
    // A stored no is an answer too: the data counts as present although consent was refused.
    EXPECT_TRUE(consent.hasConsentData);
    EXPECT_EQ(platform::ads().metadataNetwork().flag("gdpr.consent"), false);
    EXPECT_EQ(platform::ads().requestConfiguration()->underAgeOfConsent, platform::AdTag::Yes);
    EXPECT_EQ(MediatedAdsController::requestExtras().at("rdp"), "1");
}

TEST_F(AdPrivacySettings, AnAnswerIsPassedToAttributionAndStartsIt) {
    AgeGateController::SetPlayerAge(30);
    GDPRConsentManager& consent = make<GDPRConsentManager>();
    consent.SetRejectConsent();
    EXPECT_EQ(platform::attribution().consent(), (platform::Attribution::Consent{false, false}));
    // A refusal still starts attribution; only the consent passed along says no.
    EXPECT_TRUE(platform::attribution().isTracking());

    consent.SetNonGDPRConsent();
    EXPECT_EQ(platform::attribution().consentRulesApply(), false);
    // Once the consent rules no longer apply, the refusal passed on before must be gone, not
    // merely overruled.
    EXPECT_FALSE(platform::attribution().consent());
}

} // namespace
