// The backend's behaviour as the game sees it, through the client library, both in-process and over HTTP.
#include "server/BackendFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Transport = TestBackend::Transport;

// Runs each test once for every transport. GoogleTest sets the parameter before it creates the
// test object, so the constructor can already pass it to the backend fixture.
class Behaviour : public testing::TestWithParam<Transport>, public BackendFixture {
protected:
    Behaviour() : BackendFixture(GetParam()) {}
};

const Json noBalances = Json::object({{"CR", 0}, {"WS", 0}, {"TI", 0}, {"TK", 0}});

// The arguments go crystals, stars, tickets, tokens, so balancesOf(4, 0, 0, 0) means 4 under "CR".
// The whole object is compared, which also catches a change in a currency that the test did not
// touch.
Json balancesOf(int crystals, int stars, int tickets, int tokens) {
    return Json::object({{"CR", crystals}, {"WS", stars}, {"TI", tickets}, {"TK", tokens}});
}

// The price as the client states it in a purchase; callers add the id of the thing bought through
// with().
Json price(std::string_view code, int amount) {
    return Json::object({{"currencyCode", code}, {"currencyAmount", amount}});
}

// Works on its own copy, so one base object can serve several variants. A key that is already
// there gets the new value, as when a login is tried again with another password.
Json with(Json arguments, std::string_view key, Json value) {
    arguments.set(key, std::move(value));
    return arguments;
}

TEST_P(Behaviour, ANewAccountHasNothingButTheFreeCharactersAndTheFirstLevel) {
    const BackendReply first = logIn();
    // The fallback is the opposite of what is expected, here false and further down true, so an
    // answer without the field fails in both places.
    EXPECT_TRUE(first.result["newlyCreated"].boolOr(false));
    EXPECT_EQ(first.result["info"]["virtualCurrency"], noBalances);
    EXPECT_FALSE(first.result.find("ticket")) << "the library keeps the ticket to itself";
    EXPECT_TRUE(platform::backend().isLoggedIn());
    EXPECT_EQ(platform::backend().playerId(), first.result["playerId"].stringOr());
    EXPECT_THAT(itemIds(), ElementsAre("character_fox", "level_level01"));
    EXPECT_EQ(item("character_fox"), Json::object({{"XP", "0"},
                                                   {"Level", "0"},
                                                   {"Lives", "3"},
                                                   {"CooldownStart", "-1"},
                                                   {"CooldownLength", "-1"}}));

    const BackendReply again = logIn();
    EXPECT_FALSE(again.result["newlyCreated"].boolOr(true));
    EXPECT_EQ(again.result["playerId"], first.result["playerId"]);

    // The raw call carries nothing but the device id. For a device nobody has used, that ends in
    // an error and not in a new account, unlike logIn() above.
    const BackendReply stranger =
        call(BackendCall::LoginWithDevice, Json::object({{"deviceId", "device-2"}}));
    ASSERT_TRUE(stranger.error);
    EXPECT_EQ(stranger.error->code, BackendErrorCode::AccountNotFound);
}

TEST_P(Behaviour, ALoginOutlivesARestartOfTheService) {
    logIn();
    addCurrency("CR", 4);
    // There is no second login after this, so the balance can be read only if the service still
    // accepts the login made before it restarted.
    backend.restart();
    EXPECT_EQ(balances(), balancesOf(4, 0, 0, 0));
}

TEST_P(Behaviour, ARetriedRequestNeverPaysTwice) {
    logIn();
    const Json tickets = Json::object({{"ticketCount", 5}});
    // From here on replies get lost, so the game sees a failed connection and cannot tell whether
    // its tickets were added.
    platform::backend().interfere = [](const BackendRequest&) { return platform::Interference::loseReply(); };
    const BackendReply lost = send(BackendRequest::function("AddTicketsFromAd", tickets, "retry-1"));
    ASSERT_TRUE(lost.error);
    EXPECT_EQ(lost.error->code, BackendErrorCode::ConnectionFailed);
    // One lost reply must not make the client treat the backend as unreachable.
    EXPECT_TRUE(platform::backend().isReachable());
    // The hook has to be removed first, or the repeats below would lose their replies too.
    platform::backend().interfere = nullptr;

    // Sending the same 5 tickets three times under "retry-1" must add 5 in all, not 10 or 15.
    EXPECT_EQ(function("AddTicketsFromAd", tickets, "retry-1")["VirtualCurrency"], balancesOf(0, 0, 5, 0));
    EXPECT_EQ(function("AddTicketsFromAd", tickets, "retry-1")["VirtualCurrency"], balancesOf(0, 0, 5, 0));
    // The same request id with other arguments is not a repeat. It is refused, and neither the old
    // answer is given nor 6 tickets paid.
    const BackendReply changed =
        send(BackendRequest::function("AddTicketsFromAd", Json::object({{"ticketCount", 6}}), "retry-1"));
    ASSERT_TRUE(changed.error);
    EXPECT_EQ(changed.error->code, BackendErrorCode::InvalidRequest);

    const Json crystals = Json::object({{"currency", "CR"}, {"amount", 3}});
    // The rule also covers the plain calls and not just the named functions: the balance is 3 both
    // times, not 6.
    EXPECT_EQ(call(BackendCall::AddCurrency, crystals, "retry-2").result["balance"], Json(3));
    EXPECT_EQ(call(BackendCall::AddCurrency, crystals, "retry-2").result["balance"], Json(3));

    // A repeat keeps the shape of the first answer, which held no balances.
    const Json award = Json::object({{"rewardSource", "LevelFirstComplete"},
                                     {"rewardId", "level01"},
                                     {"rewardContents", "crystals:50,stars:5"}});
    EXPECT_FALSE(function("TryRedeemGenericReward", award, "retry-3").find("VirtualCurrency"));
    EXPECT_FALSE(function("TryRedeemGenericReward", award, "retry-3").find("VirtualCurrency"));
    // The crystals are 3 from the added currency and 50 from the reward, which was paid once; the
    // 5 stars come from that reward and the 5 tickets from the first request.
    EXPECT_EQ(balances(), balancesOf(53, 5, 5, 0));
}

TEST_P(Behaviour, BadInputIsRefusedWithAClearErrorAndChangesNothing) {
    logIn();
    addCurrency("CR", 7);
    // Kept for the end of the test, where the items must be unchanged after all the refusals.
    const std::vector<std::string> itemsBefore = itemIds();
    const Json amountOf = Json::object({{"currency", "CR"}});
    // Each of these fails as a request, with an error code on the reply itself. An amount has to
    // be a whole number that is sent as a number: -5, 1.5 and the text "5" are refused, and so is
    // 2,147,483,648, one more than a signed 32-bit integer can hold. Display names of 2 and of 26
    // characters fall outside the accepted length.
    const std::pair<BackendRequest, BackendErrorCode> refused[] = {
        {{BackendCall::AddCurrency, with(amountOf, "amount", -5)}, BackendErrorCode::InvalidRequest},
        {{BackendCall::AddCurrency, with(amountOf, "amount", 2'147'483'648)},
         BackendErrorCode::InvalidRequest},
        {{BackendCall::AddCurrency, with(amountOf, "amount", 1.5)}, BackendErrorCode::InvalidRequest},
        {{BackendCall::SubtractCurrency, with(amountOf, "amount", "5")}, BackendErrorCode::InvalidRequest},
        {{BackendCall::AddCurrency, Json::object({{"currency", "GOLD"}, {"amount", 5}})},
         BackendErrorCode::InvalidRequest},
        {{BackendCall::SetDisplayName, Json::object({{"displayName", "ab"}})},
         BackendErrorCode::InvalidRequest},
        {{BackendCall::SetDisplayName, Json::object({{"displayName", std::string(26, 'a')}})},
         BackendErrorCode::InvalidRequest},
        {{BackendCall::SetLanguage, Json::object({{"language", "EN"}})}, BackendErrorCode::InvalidRequest},
        {{BackendCall::UpdateUserData, Json::object({{"data", Json::object({{"k", 5}})}})},
         BackendErrorCode::InvalidRequest},
        {{BackendCall::GetInventory, Json::object({{"playerId", "SOMEONE"}})},
         BackendErrorCode::NotAuthorized},
        {BackendRequest::function("MintCrystals", Json::object()), BackendErrorCode::UnknownFunction},
        {{BackendCall::UpdateUserData, Json::object({{"data", std::string(70'000, 'x')}})},
         BackendErrorCode::RequestTooLarge},
    };
    for (const auto& [request, code] : refused) {
        const BackendReply reply = send(request);
        // The text is cut to 80 characters because one of the requests carries 70,000 of them.
        ASSERT_TRUE(reply.error) << nameOf(request.call) << " " << request.arguments.toText().substr(0, 80);
        EXPECT_EQ(reply.error->code, code) << reply.error->report();
        EXPECT_FALSE(reply.error->message.empty());
    }

    // These reach a known function and are refused there. The refusal comes back as a normal
    // result that carries ErrorOccurred, so it is read from the result and not from the reply's
    // error.
    const std::pair<std::string_view, Json> refusedFunctions[] = {
        {"AddTicketsFromAd", Json::object({{"ticketCount", -1}})},
        {"AddTicketsFromAd", Json::object({{"ticketCount", 0}})},
        {"DoubleLevelRewardFromAd", Json::object({{"crystalCount", 2'147'483'648}, {"starCount", 0}})},
        {"PayForDailyLevel", price("XX", 5)},
        {"PayForDailyLevel", price("CR", -5)},
        {"UnlockLevel", with(price("WS", 0), "levelId", "level_nowhere")},
        {"UnlockCharacter", with(price("WS", 5), "characterId", "character_ghost")},
        {"UnlockNarrative", with(price("WS", 5), "narrativeId", "intro")},
        {"TryRedeemGenericReward",
         Json::object({{"rewardSource", "Lottery"}, {"rewardId", "x"}, {"rewardContents", "crystals:5"}})},
        {"TryRedeemGenericReward",
         Json::object(
             {{"rewardSource", "DailyMission"}, {"rewardId", "x"}, {"rewardContents", "crystals:-5"}})},
        {"LevelCompleted", Json::object({{"data", "not a report"}})},
        {"ExchangeCurrency", Json::object({{"exchangeItemId", "gold_for_nothing"}})},
        {"SetCustomData", Json::object({{"itemId", "level_level02"},
                                        {"type", "Level"},
                                        {"passedValues", Json::object({{"highscore", "10"}})}})},
        {"LevelUpCharacter", with(price("CR", 5), "characterId", "character_owl")},
    };
    for (const auto& [name, arguments] : refusedFunctions) {
        const Json result = function(name, arguments);
        EXPECT_TRUE(result["ErrorOccurred"].boolOr(false)) << name << " " << arguments.toText();
        EXPECT_FALSE(result["ErrorText"].stringOr().empty());
        // A refusal still carries the time of the last economy update.
        EXPECT_TRUE(result["LastEconomyUpdateTime"].asInteger());
        // This mark belongs to rewards that were already paid, and a game may take it to mean that
        // nothing is missing. Plain bad input must therefore not carry it.
        EXPECT_FALSE(result.find("ErrorDoneAlready")) << name;
    }

    platform::backend().logOut();
    // An amount of 5 would be accepted from a logged-in player, so only the missing login can
    // cause this refusal.
    const BackendReply anonymous = call(BackendCall::AddCurrency, with(amountOf, "amount", 5));
    ASSERT_TRUE(anonymous.error);
    EXPECT_EQ(anonymous.error->code, BackendErrorCode::NotAuthenticated);

    // Logs in to the same account again to read it: the 7 crystals from the start must be all it
    // holds.
    logIn();
    EXPECT_EQ(balances(), balancesOf(7, 0, 0, 0));
    EXPECT_EQ(itemIds(), itemsBefore);
}

TEST_P(Behaviour, APurchaseChargesWhatWasSpentAndHidesABalanceThatFellShort) {
    logIn();
    addCurrency("CR", 30);
    const Json level = function("UnlockLevel", with(price("CR", 10), "levelId", "level_level02"));
    // 30 - 10 = 20 crystals are left. The inventory of three is the free character, the first
    // level and the level just bought.
    EXPECT_EQ(level["VirtualCurrency"], balancesOf(20, 0, 0, 0));
    EXPECT_EQ(level["Inventory"].elements().size(), 3u);

    // The account has no stars at all, yet the character is handed over. The answer then holds an
    // empty balance object, so the game cannot read its currencies from it.
    const Json owl = function("UnlockCharacter", with(price("WS", 20), "characterId", "character_owl"));
    EXPECT_EQ(owl["VirtualCurrency"], Json::object());
    EXPECT_THAT(itemIds(), ElementsAre("character_fox", "level_level01", "level_level02", "character_owl"));

    // The level is already owned and is charged again: 20 - 10 = 10.
    function("UnlockLevel", with(price("CR", 10), "levelId", "level_level02"));
    EXPECT_EQ(balances(), balancesOf(10, 0, 0, 0));
    // Taking 50 from a balance of 10 ends at 0 and not at -40.
    EXPECT_EQ(call(BackendCall::SubtractCurrency, Json::object({{"currency", "CR"}, {"amount", 50}}))
                  .result["balance"],
              Json(0));
}

TEST_P(Behaviour, AnExchangeIsPricedByTheServiceAndRefusedWhenShort) {
    logIn();
    addCurrency("CR", 40);
    // Only the id of the exchange is sent. The price and what it buys are not the client's to
    // state, unlike in the unlock functions.
    const Json exchange = Json::object({{"exchangeItemId", "crystals_for_stars"}});
    // Being short refuses the whole exchange here, and the 40 crystals stay untouched.
    EXPECT_TRUE(function("ExchangeCurrency", exchange)["ErrorOccurred"].boolOr(false));
    EXPECT_EQ(balances(), balancesOf(40, 0, 0, 0));

    addCurrency("CR", 10);
    // With 40 + 10 = 50 crystals the same exchange goes through, uses them all and gives 5 stars.
    EXPECT_EQ(function("ExchangeCurrency", exchange)["VirtualCurrency"], balancesOf(0, 5, 0, 0));
}

TEST_P(Behaviour, ARunReportPaysAWonRunRecordsTheLevelAndGivesTheTeamExperience) {
    logIn();
    // The report's score of 312, its 14 crystals and its 2 stars appear again in the
    // comma-separated text it is checked against.
    const Json won =
        function("LevelCompleted", runReport("level01", true, 312, 14, 2,
                                             "level01,character_fox|character_owl,character_fox,312,96,"
                                             "14,2,1,0,1,100,285,0,3,0,1,4,2,1"));
    EXPECT_EQ(won["VirtualCurrency"], balancesOf(14, 2, 0, 0));
    EXPECT_TRUE(won["Inventory"].asArray());
    // The service keeps these numbers as text, so they are compared as strings.
    EXPECT_EQ(item("level_level01"),
              Json::object({{"AttemptCount", "1"}, {"CompletedCount", "1"}, {"HighScore", "312"}}));
    // A third of 312 is more than the 100 that the first level holds.
    EXPECT_EQ(item("character_fox")["XP"], Json("100"));

    // A lost run raises only the attempt count. Its 5 crystals and 1 star are not paid, and its
    // score of 90 does not replace the high score of 312.
    const Json lost =
        function("LevelCompleted", runReport("level01", false, 90, 5, 1,
                                             "level01,character_fox|character_owl,character_fox,90,96,"
                                             "5,1,1,0,0,100,285,0,3,0,1,4,2,1"));
    EXPECT_EQ(lost["VirtualCurrency"], balancesOf(14, 2, 0, 0));
    EXPECT_EQ(item("level_level01"),
              Json::object({{"AttemptCount", "2"}, {"CompletedCount", "1"}, {"HighScore", "312"}}));

    // The report claims 900 crystals while its check text still says 14, and a mismatch like this
    // is refused.
    const Json forged =
        function("LevelCompleted", runReport("level01", true, 312, 900, 2,
                                             "level01,character_fox|character_owl,character_fox,312,"
                                             "96,14,2,1,0,1,100,285,0,3,0,1,4,2,1"));
    EXPECT_TRUE(forged["ErrorOccurred"].boolOr(false));

    // The tutorial's skip reports nothing, with no check at all.
    Json skipped = Json::object({{"LevelName", "tutorial"},
                                 {"CharactersUsed", Json::array()},
                                 {"CharacterDeaths", Json::array()},
                                 {"IsDailyLevel", false},
                                 {"DidWin", true},
                                 {"FirstDailyLevelToday", false},
                                 {"Checksum", ""}});
    // Every number of the skipped run is present and 0, so the report has all its fields although
    // it describes no play.
    for (const char* key :
         {"Score", "Hops", "CrystalsCollected", "StarsCollected", "Deaths", "LevelStartTimestamp",
          "LevelEndTimestamp", "DeathsBySpike", "TilesCrumbled", "DeathsByWater", "WaterSlicesCrossed",
          "EnemiesDestroyed", "AbilitiesActivated"}) {
        skipped.set(key, 0);
    }
    EXPECT_FALSE(
        function("LevelCompleted", Json::object({{"data", skipped.toText()}})).find("ErrorOccurred"));
    // The balance is still that of the one won run: the refused report and the skip have added
    // nothing.
    EXPECT_EQ(balances(), balancesOf(14, 2, 0, 0));
}

TEST_P(Behaviour, FirstCompletionRewardsPayOnceForEachIdOnceTheTutorialIsDone) {
    logIn();
    // The contents are plain text made of kind:amount pairs. The tests send them separated by a
    // comma and by a space, and both must be understood.
    const auto redeem = [&](std::string_view source, std::string_view id, std::string_view contents) {
        return function(
            "TryRedeemGenericReward",
            Json::object({{"rewardSource", source}, {"rewardId", id}, {"rewardContents", contents}}));
    };
    // The tutorial starts over at every launch, and pays again.
    EXPECT_FALSE(redeem("LevelFirstComplete", "level01", "crystals:50,stars:5").find("VirtualCurrency"));
    // A second payment under the same id is accepted as long as the tutorial is unfinished, which
    // makes 2 x 50 crystals and 2 x 5 stars so far.
    EXPECT_FALSE(redeem("LevelFirstComplete", "level01", "crystals:50,stars:5").find("ErrorOccurred"));
    // From this step on, an id that has been paid is refused, and the payments made during the
    // tutorial count too.
    finishTutorial();
    // The refusal tells a game that lost its record of the first payment that nothing is missing.
    const Json again = redeem("LevelFirstComplete", "level01", "crystals:50,stars:5");
    EXPECT_TRUE(again["ErrorOccurred"].boolOr(false));
    EXPECT_TRUE(again["ErrorDoneAlready"].boolOr(false));

    // The 100 crystals and 10 stars are the two tutorial payments. The refused third one added
    // nothing, and the achievement brings the 3 tokens.
    EXPECT_EQ(redeem("Achievement", "hops100", "tokens:3 character:owl")["VirtualCurrency"],
              balancesOf(100, 10, 0, 3));
    // The contents differ from the first achievement call, which also named a character, but the
    // source and the id are the same, and those decide whether a reward was paid.
    EXPECT_TRUE(redeem("Achievement", "hops100", "tokens:3")["ErrorDoneAlready"].boolOr(false));
    redeem("DailyMission", "collect", "tickets:2");
    // Daily missions may repeat an id: both calls pay, so there are 2 + 2 = 4 tickets.
    EXPECT_EQ(redeem("DailyMission", "collect", "tickets:2")["VirtualCurrency"], balancesOf(100, 10, 4, 3));
}

TEST_P(Behaviour, TheClientsCopiesStoreLivesAndCooldownsAndOnlyRaiseTheRest) {
    logIn();
    // Passes the client's values on as text and takes them by value, so they can be moved into the
    // request.
    const auto setCustomData = [&](std::string_view itemId, std::string_view type, Json values) {
        return function(
            "SetCustomData",
            Json::object({{"itemId", itemId}, {"type", type}, {"passedValues", std::move(values)}}));
    };
    // Of these, the level of -1 is lower than the stored 0 and has no effect; the other values are
    // taken over.
    setCustomData("character_fox", "Character",
                  Json::object({{"xp", "40"},
                                {"level", "-1"},
                                {"lives", "1"},
                                {"cooldownStart", "1798000000"},
                                {"cooldownLength", "600"}}));
    // An experience of 10 is below the stored 40 and is ignored, while lives are simply replaced,
    // here from 1 back to 3. The cooldown fields are left out of this call and must keep their
    // values.
    setCustomData("character_fox", "Character", Json::object({{"xp", "10"}, {"lives", "3"}}));
    EXPECT_EQ(item("character_fox"), Json::object({{"XP", "40"},
                                                   {"Level", "0"},
                                                   {"Lives", "3"},
                                                   {"CooldownStart", "1798000000"},
                                                   {"CooldownLength", "600"}}));

    setCustomData("level_level01", "Level", Json::object({{"highscore", "200"}, {"attemptCount", "-1"}}));
    // The lower score of 150 is accepted without an error and still answered with the inventory,
    // but the stored 200 stays.
    const Json lower = setCustomData("level_level01", "Level", Json::object({{"highscore", "150"}}));
    EXPECT_TRUE(lower["Inventory"].asArray());
    EXPECT_EQ(item("level_level01")["HighScore"], Json("200"));

    // A value that is not a number is reported as an error, unlike a number that is merely too
    // low.
    EXPECT_TRUE(
        setCustomData("character_fox", "Character", Json::object({{"xp", "many"}}))["ErrorOccurred"].boolOr(
            false));
    // The type has to fit the item: a character cannot be updated as a level.
    EXPECT_TRUE(
        setCustomData("character_fox", "Level", Json::object({{"xp", "1"}}))["ErrorOccurred"].boolOr(false));
}

TEST_P(Behaviour, LevellingUpZeroesTheExperienceAndStopsAtTheTop) {
    logIn();
    const Json fox = with(price("CR", 50), "characterId", "character_fox");
    // Gives the character some experience first, so the later check for 0 shows that levelling up
    // has cleared it.
    function("SetCharacterXP", Json::object({{"characterId", "character_fox"}, {"xp", 80}}));
    function("LevelUpCharacter", fox);
    EXPECT_EQ(item("character_fox")["Level"], Json("1"));
    EXPECT_EQ(item("character_fox")["XP"], Json("0"));
    function("LevelUpCharacter", fox);
    // Two steps lead from level 0 to level 2, and this third one is refused and leaves the level
    // at 2.
    EXPECT_TRUE(function("LevelUpCharacter", fox)["ErrorOccurred"].boolOr(false));
    EXPECT_EQ(item("character_fox")["Level"], Json("2"));

    function("SetCharacterLives", Json::object({{"characterId", "character_fox"}, {"lifeCount", 0}}));
    // Restoring starts from 0 lives and gives 5 at level 2, more than the 3 that the character had
    // on a new account.
    function("RestoreCharacter", with(price("WS", 10), "characterId", "character_fox"));
    EXPECT_EQ(item("character_fox")["Lives"], Json("5"));
}

TEST_P(Behaviour, TheDailyLeaderboardRanksThisCycleAndPaysAFinishedOneOnce) {
    // Plays one lost daily run as the given device. The score goes into both the report and its
    // check text, since the two have to agree, and the device's name becomes the display name by
    // which the board's rows are recognised. The device stays logged in afterwards.
    const auto playDaily = [&](std::string_view device, int score) {
        logIn(device);
        const std::string check =
            fmt::format("daily01,character_fox|character_owl,,{},96,0,0,1,1,0,100,285,0,3,0,1,4,2,1", score);
        function("LevelCompleted", runReport("daily01", false, score, 0, 0, check, true));
        call(BackendCall::SetDisplayName, Json::object({{"displayName", std::string(device)}}));
    };
    playDaily("device-1", 500);
    playDaily("device-2", 500);
    playDaily("device-3", 420);
    const Json board = Json::object({{"leaderboardId", "DailyLevel"}});
    std::vector<std::pair<std::string, std::int64_t>> rows;
    const Json leaders = function("GetLeaderboard", board)["Leaderboard"];
    for (const Json& row : leaders.elements()) {
        rows.emplace_back(row["PlayerDisplayName"].stringOr(), row["Score"].integerOr(0));
    }
    // With equal scores, the one who reached 500 first stands first.
    EXPECT_THAT(rows, ElementsAre(std::pair("device-1", 500), std::pair("device-2", 500),
                                  std::pair("device-3", 420)));

    // Still logged in as device-3, the last to play. Asking too early is answered with a null
    // reward and must not use up the later one.
    EXPECT_TRUE(function("TryRedeemLeaderboardReward", board)["LeaderboardReward"].isNull())
        << "the cycle runs on";
    // Three days are a whole cycle, so the one that was played in has ended on whichever of its
    // days the clock stood.
    device.clock.advanceSeconds(3 * 86'400);
    const Json reward = function("TryRedeemLeaderboardReward", board);
    // The rank counts from 1, so the last of three is 3, and the reward given for it has index 2.
    EXPECT_EQ(reward["LeaderboardReward"]["FinalRank"], Json(3));
    EXPECT_EQ(reward["LeaderboardReward"]["RewardData"]["rewardIndex"], Json(2));
    EXPECT_EQ(reward["VirtualCurrency"], balancesOf(0, 10, 0, 0));
    // A second request finds nothing left to pay.
    EXPECT_TRUE(function("TryRedeemLeaderboardReward", board)["LeaderboardReward"].isNull());

    // Each player collects separately: device-3 having been paid does not keep device-2 from its
    // own, larger reward.
    logIn("device-2");
    EXPECT_EQ(function("TryRedeemLeaderboardReward", board)["VirtualCurrency"], balancesOf(10, 50, 0, 0));
}

TEST_P(Behaviour, EmailAccountsIgnoreCaseAndKeepOnePasswordEach) {
    const Json ada = Json::object({{"email", "Ada@Example.com"}, {"password", "secret1"}});
    const BackendReply registered = call(BackendCall::Register, ada);
    ASSERT_FALSE(registered.error) << registered.error->report();
    // Registering creates the account but does not log in, so a separate login has to follow.
    EXPECT_FALSE(platform::backend().isLoggedIn());
    // The address differs from the registered one only in its capitals, and that makes it the same
    // address.
    EXPECT_EQ(call(BackendCall::Register, with(ada, "email", "ada@example.com")).error->code,
              BackendErrorCode::EmailAlreadyTaken);
    // The address here is taken as well, yet the five-character password is what gets reported, as
    // an invalid request.
    EXPECT_EQ(call(BackendCall::Register, with(ada, "password", "12345")).error->code,
              BackendErrorCode::InvalidRequest);

    // The wrong password is tried first. The next call keeps this spelling of the address and
    // corrects only the password, so it also proves that login ignores case.
    const Json login = Json::object({{"email", "ada@EXAMPLE.com"}, {"password", "secret2"}});
    EXPECT_EQ(call(BackendCall::LoginWithEmail, login).error->code, BackendErrorCode::InvalidEmailOrPassword);
    const BackendReply loggedIn = call(BackendCall::LoginWithEmail, with(login, "password", "secret1"));
    EXPECT_EQ(loggedIn.result["playerId"], registered.result["playerId"]);
    // The account logged in at this point was registered with an address, so a second one is
    // refused even though that address is free.
    EXPECT_EQ(call(BackendCall::AddEmailAndPassword, with(ada, "email", "other@example.com")).error->code,
              BackendErrorCode::AccountAlreadyHasEmail);

    // Changes to the device's own account, which has no address yet. The refused address must
    // leave it able to take another.
    logIn();
    EXPECT_EQ(call(BackendCall::AddEmailAndPassword, ada).error->code, BackendErrorCode::EmailAlreadyTaken);
    EXPECT_FALSE(call(BackendCall::AddEmailAndPassword, with(ada, "email", "fox@example.com")).error);
    EXPECT_EQ(call(BackendCall::GetAccountInfo).result["email"], Json("fox@example.com"));
}

TEST_P(Behaviour, ALinkBelongsToOneAccountUntilItIsTakenByForce) {
    const Json custom = Json::object({{"customId", "custom-1"}});
    logIn("device-1");
    ASSERT_FALSE(call(BackendCall::LinkCustomId, custom).error);
    // Logs in as another player while the custom id stays linked to the first; the id is kept to
    // see whom the link leads to later.
    const std::string second = logIn("device-2").result["playerId"].stringOr();
    EXPECT_EQ(call(BackendCall::LinkCustomId, custom).error->code, BackendErrorCode::LinkAlreadyClaimed);
    EXPECT_FALSE(call(BackendCall::LinkCustomId, with(custom, "force", true)).error);
    // After the forced link, the custom id must open the second account and no longer the first.
    EXPECT_EQ(call(BackendCall::LoginWithCustomId, custom).result["playerId"], Json(second));

    // Nothing of this kind was ever linked to the account, which is an error and not a silent
    // success.
    EXPECT_EQ(call(BackendCall::Unlink, Json::object({{"kind", "games"}})).error->code,
              BackendErrorCode::NotLinked);
    EXPECT_FALSE(call(BackendCall::Unlink, Json::object({{"kind", "custom"}})).error);
    // With its only link removed, the custom id leads to no account at all.
    EXPECT_EQ(call(BackendCall::LoginWithCustomId, custom).error->code, BackendErrorCode::AccountNotFound);
}

TEST_P(Behaviour, StoreLoginsAskTheStore) {
    const Json store = Json::object({{"store", "games"}, {"token", "good"}, {"createAccount", true}});
    // Without a function to ask the store, even a good token cannot be checked, and the answer
    // says that the store is unavailable, not that the token is bad.
    EXPECT_EQ(call(BackendCall::LoginWithStore, store).error->code, BackendErrorCode::StoreUnavailable);

    // Turns a store's name and token into the user's id in that store. Returning no value means
    // that the store does not accept the token.
    backend.options.signIn.storeUserOf = [](const std::string& name, const std::string& token) {
        return name == "games" && token == "good" ? std::optional<std::string>("gamer-1") : std::nullopt;
    };
    // The option is set on a service that is already running, so it is started anew before the
    // login is tried again.
    backend.restart();
    EXPECT_FALSE(call(BackendCall::LoginWithStore, store).error);
    EXPECT_EQ(call(BackendCall::LoginWithStore, with(store, "token", "bad")).error->code,
              BackendErrorCode::InvalidStoreToken);
}

TEST_P(Behaviour, ClearingASaveStartsItOverAndDeletingAnAccountEndsTheLogin) {
    const std::string player = logIn().result["playerId"].stringOr();
    addCurrency("TK", 9);
    function("UnlockCharacter", with(price("WS", 20), "characterId", "character_owl"));
    const Json cleared = function("ClearSave", Json::object({{"playfabIdToClear", player}}));
    EXPECT_EQ(cleared["VirtualCurrency"], noBalances);
    // What remains is what a new account starts with: the free character and the first level. The
    // bought character is gone.
    EXPECT_EQ(cleared["Inventory"].elements().size(), 2u);

    // Only the player's own id is accepted; any other is refused before the deletion that counts.
    const BackendReply other =
        send(BackendRequest::function("DeleteAccount", Json::object({{"playfabIdToDelete", "X"}})));
    EXPECT_EQ(other.error->code, BackendErrorCode::NotAuthorized);
    EXPECT_TRUE(
        function("DeleteAccount", Json::object({{"playfabIdToDelete", player}}))["AccountDeleted"].boolOr(
            false));
    // The client must drop its login together with the account.
    EXPECT_FALSE(platform::backend().isLoggedIn());
    // The device no longer leads to any account, and the plain login does not make a new one.
    EXPECT_EQ(call(BackendCall::LoginWithDevice, Json::object({{"deviceId", "device-1"}})).error->code,
              BackendErrorCode::AccountNotFound);
}

TEST_P(Behaviour, ADeletedAccountCannotBeReadBackOutOfTheDatabaseFiles) {
    const Json address = Json::object({{"email", "ada.lovelace@example.org"}, {"password", "engine-1843"}});
    // The account gets an address, a name, a note, currency and an item, so traces of it are
    // spread over several kinds of data before it is deleted.
    const std::string player = call(BackendCall::Register, address).result["playerId"].stringOr();
    ASSERT_FALSE(call(BackendCall::LoginWithEmail, address).error);
    call(BackendCall::SetDisplayName, Json::object({{"displayName", "AnalyticalAda"}}));
    call(BackendCall::UpdateUserData,
         Json::object({{"data", Json::object({{"notes", "the first program for the engine"}})}}));
    addCurrency("CR", 40);
    function("UnlockCharacter", with(price("WS", 20), "characterId", "character_owl"));
    // Another player's rows stay, on the same pages.
    const std::string other = logIn("device-2").result["playerId"].stringOr();
    // The other device's login replaced this player's, and an account can only be deleted by its
    // own player, so the first one has to log in again.
    ASSERT_FALSE(call(BackendCall::LoginWithEmail, address).error);

    function("DeleteAccount", Json::object({{"playfabIdToDelete", player}}));

    const std::string database = backend.options.databaseFile;
    std::string bytes;
    // Reads the two side files that SQLite keeps in write-ahead logging as well, because a row
    // that is gone from the main file could still stand in the log.
    for (const std::string& file : {database, database + "-wal", database + "-shm"}) {
        bytes += device.folder.read(file);
    }
    // The remaining player's id must be found. This shows that the files were really read and hold
    // readable text; otherwise the searches below would succeed on nothing.
    ASSERT_NE(bytes.find(other), std::string::npos);
    // Parts of the values are enough: "first program" is a piece of the note, and "ada.lovelace"
    // the front of the address.
    for (const std::string& trace :
         {player, std::string("ada.lovelace"), std::string("AnalyticalAda"), std::string("first program")}) {
        EXPECT_EQ(bytes.find(trace), std::string::npos) << trace;
    }
}

TEST_P(Behaviour, TitleDataFollowsTheClockAndRemoteRowsComeFromTheConfiguration) {
    logIn();
    // Asks the service again at each call, so it follows the clock. The entry is itself JSON kept
    // as text and needs a second parse.
    const auto daily = [&] {
        return *Json::parse(call(BackendCall::GetTitleData).result["data"]["DailyLevel"].stringOr());
    };
    // 2027-01-04 is day 1,739 from 2022-04-01, the last of its three-day cycle.
    const Json today = daily();
    EXPECT_EQ(today["DayNumber"], Json(1739));
    EXPECT_EQ(today["DayStartTimestampUTC"], Json(1'799'020'800));
    // The end is 86,400 seconds after the start, which is one day and not the whole cycle.
    EXPECT_EQ(today["DayEndTimestampUTC"], Json(1'799'107'200));
    EXPECT_EQ(today["CycleLength"], Json(3));
    // Two days back is day 1,737, which is 3 x 579 and so the first day of the same cycle; the
    // seed must be the same.
    device.clock.setUtc(platform::DateTime(2027, 1, 2, 10));
    EXPECT_EQ(daily()["Seed"], today["Seed"]);
    // Day 1,740 is 3 x 580 and opens the next cycle, so the seed must change.
    device.clock.setUtc(platform::DateTime(2027, 1, 5, 10));
    EXPECT_NE(daily()["Seed"], today["Seed"]);

    // The columns of a row are separated by a backslash followed by the letter t, two characters,
    // and not by a real tab.
    EXPECT_EQ(function("GetRemoteConfig", Json::object({{"gameVersion", "0.1.0"}}))["RemoteConfig"],
              Json::arrayOf({"setConfig\\tGreeting\\tHello there"}));
    const Json catalog = call(BackendCall::GetCatalog).result["catalog"];
    EXPECT_EQ(catalog.elements()[1]["prices"], Json::object({{"WS", 20}}));
    // An item's custom data is JSON stored as text, so it has to be parsed before the count can be
    // read.
    EXPECT_EQ((*Json::parse(catalog.elements().back()["customData"].stringOr()))["crystalCount"], Json(100));
}

INSTANTIATE_TEST_SUITE_P(Transports, Behaviour, testing::Values(Transport::InProcess, Transport::Http),
                         [](const testing::TestParamInfo<Transport>& info) {
                             // Puts the transport's name at the end of the test's name in place of
                             // an index, as in Transports/Behaviour.StoreLoginsAskTheStore/Http.
                             // GoogleTest needs these names to be unique, so a further transport
                             // would need a name of its own here.
                             return info.param == Transport::InProcess ? "InProcess" : "Http";
                         });

} // namespace
