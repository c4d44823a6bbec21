/*
 * Checks which analytics events reach the two providers and in what form, and how counters,
 * batching and failed sends behave. Each provider writes its events as JSON lines to its own file
 * in the test's folder; the helpers read such a file, shorten each record to one line of text and
 * empty the file. AnalyticsTest starts just the controller, with both providers enabled unless a
 * test asks otherwise, while AnalyticsBoot runs the whole game. Since reading empties the file,
 * each check sees only the events since the one before.
 */
#include "core/config/EnvironmentController.h"
#include "core/json/GenericsJSONParser.h"
#include "core/notifications/NotificationServer.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/PlayerCharacter.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/analytics/TimesOpened.h"
#include "support/BootedGameTest.h"
#include "support/GameStateTest.h"

namespace {

using Analytics = MirelayAnalyticsController;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

const std::string hostedFile = "analytics-hosted.jsonl";
const std::string kestrumFile = "analytics-kestrum.jsonl";

/// An object's values in one short line, with the keys of nested ones.
std::string summary(const JsonObject& object, bool withKeys = false) {
    std::vector<std::string> words;
    for (const auto& [key, value] : object) {
        // Nested objects are flattened with their keys, outer values stand bare: {"a": 1, "b":
        // {"c": 2}} becomes "1 c=2".
        if (const JsonObject* fields = value.asObject()) {
            words.push_back(summary(*fields, true));
        } else if (const JsonArray* parts = value.asArray()) {
            std::ranges::transform(*parts, std::back_inserter(words), &JsonValue::toText);
        } else if (key != "time") {
            // A plain value under "time" is dropped at every depth, so the expected lines need not
            // name a moment.
            words.push_back((withKeys ? key + "=" : "") + value.toText());
        }
    }
    return text::join(words, " ");
}

/// The events written since the last call.
std::vector<std::string> takeEvents(const TemporaryFolder& folder, const std::string& file) {
    std::vector<std::string> events;
    for (const std::string& line : text::split(folder.read(file), "\n", text::EmptyPieces::Drop)) {
        const JsonValue record = GenericsJSONParser::JsonDecode(line);
        // A line that cannot be read as an object is kept as text, so it shows up in the failed
        // comparison instead of vanishing.
        events.push_back(record.asObject() ? summary(*record.asObject()) : "not JSON: " + line);
    }
    folder.write(file, "");
    return events;
}

class AnalyticsTest : public GameStateTest {
protected:
    // Can be called more than once in a test. The first call creates the controller, later ones
    // bootstrap the same one again, which stands for the next start of the game. The environment
    // is set first, so that bootstrap already finds it.
    void boot(std::string enabled = "yes") {
        EnvironmentController::addEnvironmentVariables({{"enable analytics", enabled},
                                                        {"enable analytics kestrum", "yes"},
                                                        {"enable analytics game analytics", "yes"}});
        if (!controller) {
            controller = make<Analytics>();
        }
        // A fixed open count, written before bootstrap; it returns in the events as open_count=3.
        platform::preferences().setInt("ALYT_OC", 3);
        controller->bootstrap([] {});
    }

    std::vector<std::string> hosted() { return takeEvents(testPlatform.folder, hostedFile); }
    std::vector<std::string> kestrum() { return takeEvents(testPlatform.folder, kestrumFile); }

    // Empty until the first boot(), so a test can also log events while there is no controller.
    engine::Ref<Analytics> controller;
};

TEST_F(AnalyticsTest, NothingIsSentOrCountedWithoutAControllerOrWhileSwitchedOff) {
    // Called before boot(), so there is no controller yet; the same call after boot("no") meets
    // one that is switched off.
    Analytics::logHubReward("well");
    boot("no");
    Analytics::logHubReward("well");
    Analytics::logEventAppOpened();
    EXPECT_THAT(hosted(), IsEmpty());
    EXPECT_FALSE(GameStateController::playerKeyExists("ALYT_HRC"));
    // Still the 3 that boot() wrote: the app-opened event did not raise the count.
    EXPECT_EQ(platform::preferences().getInt("ALYT_OC"), 3);

    controller->flushEvents();
    EXPECT_THAT(
        logs.takeErrors(),
        ElementsAre(
            "[AnalyticsController] Unable to flush events - The analytics controller is not ready yet"));
}

TEST_F(AnalyticsTest, EachProviderGetsEventsInItsOwnForm) {
    boot();
    Analytics::logEventDidQuitLevel("dune", false);
    Analytics::logPlayerDied("Water", "dune");
    Analytics::logEventLanguageUpdated("AR");
    // The total does not fit into 32 bits, so it shows that large numbers reach both providers
    // whole.
    Analytics::logStarsCollectedThroughGameplay(4, 5'000'000'000);
    Analytics::logEventBadgeUpgraded("gold", "hopper", 2);
    Analytics::logCurrencyAmountChange(Analytics::ResourceFlowType::Sink,
                                       Analytics::AnalyticsResourceCurrency::Tokens, 1,
                                       Analytics::AnalyticsResourceItemType::WheelSpin, "wheel");

    // This provider joins parameters to the event name with colons and writes the daily flag as 0,
    // where the other lists key=value pairs and writes False.
    EXPECT_THAT(hosted(),
                ElementsAre("design EVENT_DID_QUIT_LEVEL:level_id_dune:daily_level_0",
                            "design PLAYER_DIED:level_dune:deathType_Water",
                            "design EVENT_LANGUAGE_UPDATED:language_AR open_count=3",
                            "resource Source Stars 4 Unknown gameplay starsTotal=5000000000 flowType=Source "
                            "currency=Stars amount=4 itemType=Unknown itemId=gameplay",
                            "design EVENT_BADGE_UPGRADED:badge_id_gold 2 achievement_id=hopper",
                            "resource Sink Tokens 1 WheelSpin wheel"));
    // Four events, not six: the badge upgrade and the spent token go to the hosted file alone.
    EXPECT_THAT(kestrum(), ElementsAre("EVENT_DID_QUIT_LEVEL level_id=dune daily_level=False",
                                       "PLAYER_DIED deathType=Water level=dune",
                                       "EVENT_LANGUAGE_UPDATED language=AR open_count=3",
                                       StartsWith("STAR_ACQUIRED starsTotal=5000000000 flowType=Source")));
}

TEST_F(AnalyticsTest, ProvidersRefuseOrTrimWhatTheyCannotTake) {
    boot();
    // The prefix is reserved by one provider only, so that one refuses the event with an error
    // while the other still takes it.
    Analytics::LogCustomEvent("kestrum_own");
    // Four parts are one more than the hosted provider takes. It keeps a, b and c and logs a
    // warning; the other provider receives all four.
    controller->logProgressionEvent({Analytics::ProgressionStatus::Start, {"a", "b", "c", "d"}},
                                    controller->initialiseAnalyticsDict(), "STEP");

    EXPECT_THAT(kestrum(),
                ElementsAre("STEP progression00=a progression01=b progression02=c progression03=d"));
    EXPECT_THAT(hosted(),
                ElementsAre("design kestrum_own", StartsWith("progression Start a b c progression00=a")));
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("kestrum is a reserved prefix")));
    EXPECT_THAT(logs.takeWarnings(), testing::Contains(HasSubstr("only the first 3 will be used")));
}

TEST_F(AnalyticsTest, CountersGrowPerIdOrPerSave) {
    boot();
    // Missions are counted per id, so both report 1. Hub tickets share one count for the whole
    // save, so the second reports 2 although it comes from another hub.
    Analytics::logMissionCompleted("hop");
    Analytics::logMissionCompleted("swim");
    Analytics::logHubTicket("well");
    Analytics::logHubTicket("tent");
    // This notification carries a plain text instead of a PlayerCharacter and must give no event;
    // only the next one, with the character itself, is counted.
    NotificationServer::postNotification("CharacterRestored", "delvi");
    NotificationServer::postNotification(
        "CharacterRestored", std::make_shared<const PlayerCharacter>(PlayerCharacter{.id = "brisa"}));
    EXPECT_THAT(hosted(), ElementsAre("design MISSION_COMPLETED:missionID_hop 1",
                                      "design MISSION_COMPLETED:missionID_swim 1",
                                      "design HUB_TICKET:hubID_well 1", "design HUB_TICKET:hubID_tent 2",
                                      "design CHARACTER_REVIVED:characterID_brisa 1"));
}

TEST_F(AnalyticsTest, OnlyTheFirstDailyRunIsAFunnelStep) {
    boot();
    Analytics::logEventLevelStart("Sea", "tide", true);
    Analytics::logEventLevelStart("Sea", "tide", true);
    // The expected text ends before the count, which is 1 for the first run and 2 for the second.
    // The first-run event appears only once, ahead of everything else.
    const std::string played = "design EVENT_DAILY_LEVEL_PLAYED:world_id_Sea:level_id_tide:day_Monday ";
    const auto start = StartsWith("progression Start Sea tide True 0 progression00");
    EXPECT_THAT(hosted(),
                ElementsAre("design FTUE_FIRST_DAILY_LEVEL", played + "1", start, played + "2", start));
}

TEST_F(AnalyticsTest, TimeInLevelIsThatOfTheOneRun) {
    boot();
    // The time played is reported in steps, rounded down: 75 seconds give 60, 40 give 30 and 1200
    // give 600.
    for (const auto& [seconds, reported] : {std::pair{75, 60}, {40, 30}, {1200, 600}}) {
        Analytics::logEventLevelStart("Desert", "dune", false);
        NotificationServer::postNotification("GameDidStartNotification");
        // With this scale one stepped second counts as the whole run, so 1200 seconds need no long
        // stepping.
        engine::time::setScale(seconds);
        stepSeconds(1);
        NotificationServer::postNotification("GameDidEndNotification");
        Analytics::logEventLevelConclude("Desert", "dune", false, 45, 50, 3, 2, true, true);
        // Only the last event matters, as the start of the level has written its own before it.
        // Were the runs added up, the second would stand at 75 + 40 = 115 seconds instead of 40.
        EXPECT_THAT(
            hosted().back(),
            StartsWith(fmt::format("progression Complete Desert dune False 45 hops=50 collected_crystals=3 "
                                   "collected_stars=2 time_in_level={} endThroughGameplay=1",
                                   reported)));
    }
    // The controller's own total does go on over all runs: 75 + 40 + 1200 = 1315.
    EXPECT_NEAR(TimeController::instance()->elapsedLevelSeconds(), 1315, 1);
}

TEST_F(AnalyticsTest, AClaimedRewardIsSplitIntoCrystalsAndTheRest) {
    boot();
    // Only "crystals:" followed by a number counts as crystals. The other forms report 0 crystals
    // and pass the whole text on as the other reward.
    for (const char* reward : {"crystals:50", "crystals:many", "tickets:1", "crystals"}) {
        Analytics::logEventAchievementClaimed({.id = "a", .reward = reward});
    }
    const std::string event = "EVENT_ACHIEVEMENT_CLAIMED achievement_id=a reward_crystals=";
    EXPECT_THAT(kestrum(),
                ElementsAre(event + "50 reward_other=", event + "0 reward_other=crystals:many",
                            event + "0 reward_other=tickets:1", event + "0 reward_other=crystals"));
}

TEST_F(AnalyticsTest, NonCriticalEventsGoOutAtTenIdsOrInTheBackground) {
    boot();
    // Eleven calls but ten different ids, because "A" is counted together with "a". The tenth id,
    // "j", is what sends the batch, so no pause is needed for it.
    for (const char id : std::string("aAbcdefghij")) {
        Analytics::logNonCriticalEvent(std::string(1, id));
    }
    // A single id is too few to send a batch, so this one waits until the game is paused.
    Analytics::logNonCriticalEvent("tap", "shop");
    // Pausing writes the background event first and then what was still waiting; resuming adds its
    // own event last.
    runningEngine.setPaused(true);
    runningEngine.setPaused(false);
    EXPECT_THAT(kestrum(),
                ElementsAre("EVENT_NONCRITICAL a=2 b=1 c=1 d=1 e=1 f=1 g=1 h=1 i=1 j=1",
                            "EVENT_APP_BACKGROUND", "EVENT_NONCRITICAL tap|shop=1", "EVENT_APP_RESUME"));
}

TEST_F(AnalyticsTest, StartsAreCountedOverTheLastSevenDays) {
    // The stored text is a day number followed by seven daily counts, the oldest first. On the
    // same day 100 the last count rises from 7 to 8, in all 29. On day 102 the counts move two
    // places and leave 3 to 7, a 0 and the new 1, in all 26. On day 108 all old counts have
    // dropped out. An earlier day, 90, is counted as the stored day, which stays 100.
    const std::tuple<int, int, std::string> cases[] = {{100, 29, "100,1,2,3,4,5,6,8"},
                                                       {102, 26, "102,3,4,5,6,7,0,1"},
                                                       {108, 1, "108,0,0,0,0,0,0,1"},
                                                       {90, 29, "90,1,2,3,4,5,6,8"}};
    for (const auto& [today, total, stored] : cases) {
        // Stored anew for each row, since the call below writes its result back under the same
        // key.
        GameStateController::setPlayerStringForKey("lsdop", "100,1,2,3,4,5,6,7");
        EXPECT_EQ(analytics::updateAndCalculateTimesOpenedCount(today).totalLast7Days, total);
        EXPECT_EQ(GameStateController::playerStringForKey("lsdop"), stored);
    }
}

TEST_F(AnalyticsTest, AFailedSendSparesTheOtherProviderAndIsReportedAtTheNextStart) {
    boot();
    const std::filesystem::path blocked = testPlatform.folder.path() / hostedFile;
    // A directory under the file's name makes every attempt to open the file for writing fail.
    std::filesystem::create_directory(blocked);
    Analytics::LogCustomEvent("FIRST");
    Analytics::LogCustomEvent("SECOND");
    EXPECT_THAT(logs.takeErrors(),
                testing::Each(HasSubstr("for provider 'GameAnalyticsProvider': cannot open")));
    EXPECT_THAT(kestrum(), ElementsAre("FIRST", "SECOND"));
    // Two sends failed, but only the first is remembered, as the event's name and an error text
    // cut to 50 characters.
    EXPECT_THAT(text::split(Analytics::errorsToLogNextBoot(), "|"), ElementsAre("FIRST", SizeIs(50)));

    // This start tries to report the remembered error, but the file is still blocked. That attempt
    // logs one error of its own, and FIRST stays remembered for a later start.
    boot();
    EXPECT_THAT(logs.takeErrors(), SizeIs(1));
    EXPECT_THAT(Analytics::errorsToLogNextBoot(), StartsWith("FIRST|"));

    // With the way clear the next start delivers the report, and only then is the memory emptied.
    std::filesystem::remove(blocked);
    boot();
    EXPECT_THAT(hosted(), ElementsAre(StartsWith("design ANALYTICS_ERRORS error_1_event=FIRST")));
    EXPECT_EQ(Analytics::errorsToLogNextBoot(), "");
}

TEST_F(AnalyticsTest, RememberedErrorsGoOutInFivesAndAnUnpairedPartIsDropped) {
    // Events and errors alternate, so these 13 parts make six pairs and one left over. Five pairs
    // fill the first event, the sixth goes into a second one whose numbering begins again at 1,
    // and "alone" is dropped.
    platform::preferences().setString("ac_e", "a|1|b|2|c|3|d|4|e|5|f|6|alone");
    boot();
    EXPECT_THAT(kestrum(), ElementsAre(testing::EndsWith("error_5_event=e error_5_error=5"),
                                       "ANALYTICS_ERRORS error_1_event=f error_1_error=6"));

    // With no complete pair there is nothing to send, yet the leftover must still be cleared, or
    // it would come back at each start.
    platform::preferences().setString("ac_e", "alone");
    boot();
    EXPECT_THAT(kestrum(), IsEmpty());
    EXPECT_EQ(Analytics::errorsToLogNextBoot(), "");
}

class AnalyticsBoot : public BootedGameTest {};

TEST_F(AnalyticsBoot, TheGameReportsItsInstallOnceAndEveryStartAndEnd) {
    boot();
    // Three different balances, so that a mix-up between them would show in the closing event.
    WealthController::instance()->AddLocalValues(1, 2, 3, 4);
    restart();
    // Read only after the restart, so the list spans both starts: one install, the first opening,
    // the closing and the second opening, in that order.
    std::vector<std::string> events = takeEvents(data, kestrumFile);
    std::erase_if(events, [](const std::string& event) {
        return !event.starts_with("EVENT_APP") && !event.starts_with("EVENT_GAME");
    });
    EXPECT_THAT(events, ElementsAre(StartsWith("EVENT_GAME_INSTALL"),
                                    HasSubstr("language=EN open_count=1 times_opened_last_7_days=1"),
                                    "EVENT_APP_CLOSED crystal_balance=1 star_balance=2 ticket_balance=3",
                                    HasSubstr("open_count=2")));
}

TEST_F(AnalyticsTest, TheReminderThatOpenedTheGameAndEachThatArrivesLaterAreReported) {
    // Set before boot(), since the reminder that opened the game is reported during the start; the
    // other arrives while the controller is already running.
    testPlatform.notifications.opening = 4;
    boot();
    testPlatform.notifications.receive(7);
    EXPECT_THAT(hosted(), ElementsAre("design EVENT_NOTIFICATIONS_CLICKED:notification_id_4 open_count=3",
                                      "design EVENT_NOTIFICATIONS_CLICKED:notification_id_7 open_count=3"));
}

} // namespace
