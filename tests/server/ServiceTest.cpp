// The service on its own: its wire, its content and its database.
#include "server/Service.h"
#include "platform/backend/Json.h"
#include "platform/time/ManualClock.h"
#include "server/content/ServiceContent.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

using platform::Json;
using server::ServiceReply;

namespace {

/// The level that opens `level`, as the row of the game's catalogue that defines it says: levels are added
/// and re-pointed without a change here.
std::string openerInTheCatalogue(std::string_view level) {
    // A file that is missing or does not parse gives an empty `Json` and so no rows. The result is
    // then the text at the end, which makes the comparison in the test fail instead of passing
    // unnoticed.
    std::ifstream file(sourcePath("content/Config/config.json"));
    const Json config = Json::parse(std::string(std::istreambuf_iterator<char>(file), {})).value_or(Json());
    for (const Json& row : config["levels"].elements()) {
        const Json::Array& fields = row.elements();
        // Field 2 is the level's own id and field 7 the level that opens it. A row that starts
        // "defineLevelItem", "2", "level02", "desert", "easy", "60", "10", "level01" gives
        // "level01" for level02. The size is checked first, because rows can be shorter.
        if (fields.size() > 7 && fields[0].stringOr("") == "defineLevelItem" &&
            fields[2].stringOr("") == level) {
            return fields[7].stringOr("");
        }
    }
    return "(no such level)";
}

// The fixture has the same name as the class under test, so the tests write `server::Service` in
// full. They call `handle` directly, with no socket or thread between.
class Service : public testing::Test {
protected:
    // The fixture holds no service; each test builds one from these options, after changing them
    // or preparing the folder if it needs to. The options point to the fixture's clock, so a
    // service must not outlive the test.
    server::ServiceOptions options() const {
        return {.databaseFile = (folder.path() / "backend.db").string(),
                .contentFolders = {sourcePath("content")},
                .clock = &clock,
                .seed = 3,
                .signIn = {.passwordRounds = 10}};
    }

    // Sends no authorization, so a call that needs a login is refused. Tests that act as a player
    // call `handle` with the ticket themselves.
    static ServiceReply post(server::Service& service, std::string_view call, std::string body) {
        return service.handle({.path = "/call/" + std::string(call), .body = std::move(body)});
    }

    // Gives "(none)" both for a reply without an error and for a body that is not JSON, so a
    // comparison with a real code fails in either case.
    static std::string errorCode(const ServiceReply& reply) {
        return Json::parse(reply.body).value_or(Json())["error"]["code"].stringOr("(none)");
    }

    TemporaryFolder folder;
    // The clock stands at a quarter past a full second, a fraction that binary floating point
    // holds exactly. No test here moves it.
    platform::ManualClock clock{platform::DateTime(2027, 1, 4, 10, 0, 0).addSeconds(0.25)};
};

TEST_F(Service, AnswersTheTimeInWholeAndPreciseSeconds) {
    server::Service service(options());
    const ServiceReply whole = service.handle({.method = "GET", .path = "/time"});
    EXPECT_EQ(whole.status, 200);
    // 4 January 2027, 10:00:00 UTC, in seconds since 1970. The quarter second is dropped here and
    // written with three decimals by the precise path.
    EXPECT_EQ(whole.body, "1799056800");
    EXPECT_EQ(service.handle({.method = "GET", .path = "/time/precise"}).body, "1799056800.250");
}

TEST_F(Service, RefusesWhatIsNoCallWithAClearError) {
    server::Service service(options());
    // The first five bodies fail by their form: no JSON, no object, an id that is not text,
    // arguments that are no object, an empty device id. The sixth names a call that does not
    // exist. The oversized body is all spaces and still gets 413 rather than 400, so its size is
    // judged before its content. The last is well formed and lacks only a login.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"LoginWithDevice", "{not json", 400, "InvalidRequest"},
        {"LoginWithDevice", "[1, 2]", 400, "InvalidRequest"},
        {"LoginWithDevice", R"({"id": 5, "arguments": {}})", 400, "InvalidRequest"},
        {"LoginWithDevice", R"({"arguments": []})", 400, "InvalidRequest"},
        {"LoginWithDevice", R"({"arguments": {"deviceId": ""}})", 400, "InvalidRequest"},
        {"MintCrystals", R"({"arguments": {}})", 400, "InvalidRequest"},
        {"LoginWithDevice", std::string(server::Service::largestRequest + 1, ' '), 413, "RequestTooLarge"},
        {"GetInventory", R"({"arguments": {}})", 401, "NotAuthenticated"},
    };
    for (const auto& [call, body, status, code] : cases) {
        const ServiceReply reply = post(service, call, body);
        // The message shows only the first 40 characters, which keeps the oversized body out of
        // the test's output.
        EXPECT_EQ(reply.status, status) << call << " " << body.substr(0, 40);
        EXPECT_EQ(errorCode(reply), code) << reply.body;
    }
    EXPECT_EQ(service.handle({.method = "GET", .path = "/call/GetInventory"}).status, 405);
    EXPECT_EQ(service.handle({.method = "GET", .path = "/admin"}).status, 404);
    EXPECT_EQ(
        service.handle({.path = "/call/GetInventory", .authorization = "Bearer forged", .body = "{}"}).status,
        401);

    // None of them made an account.
    const ServiceReply login =
        post(service, "LoginWithDevice", R"({"arguments": {"deviceId": "d", "createAccount": false}})");
    // The login asks with `createAccount` false, so the check does not make the account it looks
    // for.
    EXPECT_EQ(errorCode(login), "AccountNotFound");
}

TEST_F(Service, KeepsNoSecretInTheDatabase) {
    {
        // The inner block destroys the service before the files are read, so the database is no
        // longer in use by then.
        server::Service service(options());
        post(service, "LoginWithDevice",
             R"({"arguments": {"deviceId": "device-secret", "createAccount": true}})");
        const ServiceReply registered =
            post(service, "Register", R"({"arguments": {"email": "a@b.c", "password": "password-secret"}})");
        EXPECT_EQ(registered.status, 200) << registered.body;
    }
    std::string everything;
    // In SQLite's write-ahead mode, new rows can lie in the `-wal` file before they reach the main
    // one, so both are searched.
    for (const char* file : {"backend.db", "backend.db-wal"}) {
        everything += folder.read(file);
    }
    EXPECT_EQ(everything.find("device-secret"), std::string::npos);
    EXPECT_EQ(everything.find("password-secret"), std::string::npos);
    // Shows that the account's data really is in the bytes searched. Without this, the two checks
    // above would also pass on an empty file. The 10 is the number of password rounds from
    // `options()`.
    EXPECT_NE(everything.find("pbkdf2-sha256$10$"), std::string::npos);
}

TEST_F(Service, SetsADamagedDatabaseAsideAndBeginsANewOne) {
    // Written before the service opens the folder. The text has no SQLite header, so it cannot be
    // read as a database.
    folder.write("backend.db", std::string(8192, 'x'));
    server::Service service(options());
    const ServiceReply login =
        post(service, "LoginWithDevice", R"({"arguments": {"deviceId": "d", "createAccount": true}})");
    EXPECT_EQ(login.status, 200) << login.body;
    // The old file is kept byte for byte under another name, so its content is not lost when the
    // new database begins.
    EXPECT_EQ(folder.read("backend.db.damaged"), std::string(8192, 'x'));
}

TEST_F(Service, ReadsTheGamesOwnDefinitionsAsTheGameDoes) {
    const auto content = server::ServiceContent::load({sourcePath("content")});
    // Id and cost are copied into pairs so that one comparison covers the whole list: a missing,
    // extra or reordered character fails it, and the message shows all of them.
    std::vector<std::pair<std::string, int>> characters;
    characters.reserve(content.characters.size());
    for (const auto& character : content.characters) {
        characters.emplace_back(character.id, character.unlockCost);
    }
    EXPECT_THAT(characters,
                testing::ElementsAre(std::pair("delvi", 0), std::pair("ivon", 0), std::pair("tamo", 0),
                                     std::pair("brisa", 25), std::pair("maru", 30), std::pair("koro", 35),
                                     std::pair("sefa", 30), std::pair("pim", 30), std::pair("aro", 35)));
    EXPECT_EQ(content.character("brisa")->levels.size(), 5u);
    // Indexes start at zero, so this is the fourth of the five levels and the next line the fifth.
    EXPECT_EQ(content.character("brisa")->levels[3].xpCost, 1000);
    EXPECT_EQ(content.character("brisa")->levels[4].lives, 8);
    // ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(content.firstLevel());
    EXPECT_EQ(content.firstLevel()->id, "futurelevel01");
    EXPECT_EQ(content.level("futurelevel02")->unlockReq, "futurelevel01");
    EXPECT_EQ(content.level("desertlevel02")->unlockReq, "desertlevel01");
    // A world's first level is opened by the last of the world before.
    EXPECT_EQ(content.level("sealevel01")->unlockReq, openerInTheCatalogue("sealevel01"));
    EXPECT_EQ(content.economyUpdateTime, 1'798'310'228);
}

TEST_F(Service, ReadsAFolderLaidOverTheContentBlockByBlock) {
    // The fixture holds only its characters.
    const auto content =
        server::ServiceContent::load({sourcePath("content"), sourcePath("tests/fixtures/team")});
    // The cost is 25 in the game's own content and 5 here, so the folder named later wins.
    EXPECT_EQ(content.character("brisa")->unlockCost, 5);
    EXPECT_EQ(content.character("brisa")->unlockReq, "desertlevel01");
    // The levels come out as in the base content: a block that the later folder lacks is kept, not
    // emptied.
    EXPECT_EQ(content.level("desertlevel02")->unlockReq, "desertlevel01");
    EXPECT_EQ(content.level("sealevel01")->unlockReq, openerInTheCatalogue("sealevel01"));
}

TEST_F(Service, RefusesContentThatItCannotRead) {
    // JSON that breaks off after a key. The folder before it is readable, yet the load must throw:
    // a broken later folder is not skipped in favour of the base.
    folder.write("content/Config/config.json", "{\"bootstrap\": ");
    EXPECT_THROW(server::ServiceContent::load({sourcePath("content"), (folder.path() / "content").string()}),
                 server::ContentError);
    EXPECT_THROW(server::ServiceContent::load({(folder.path() / "nowhere").string()}), server::ContentError);
}

} // namespace

TEST_F(Service, HoldsBackWrongPasswordsOnOneAccountAndRefusesThemWhenTheyPileUp) {
    server::ServiceOptions slowed = options();
    slowed.signIn.logins = {.freeAttemptsPerAccount = 2, .firstDelay = std::chrono::milliseconds(4000)};
    server::Service service(std::move(slowed));
    ASSERT_EQ(post(service, "Register", R"({"arguments": {"email": "a@example.com", "password": "secret1"}})")
                  .status,
              200);
    // The address is registered with a small "a" and used here with a capital one, so the attempts
    // must count against one account whatever the case of the letters.
    const auto login = [&](std::string_view password) {
        return service.handle(
            {.path = "/call/LoginWithEmail",
             .body =
                 fmt::format(R"({{"arguments": {{"email": "A@example.com", "password": "{}"}}}})", password),
             .clientAddress = "192.0.2.1"});
    };
    std::vector<std::pair<std::string, std::int64_t>> seen;
    // The clock stands still between the attempts, so no earlier wait has run off and the delays
    // add up.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ServiceReply reply = login("wrong");
        // The delay is read from the reply, so the test need not sit through it. Whole seconds are
        // enough: 4000 ms gives 4.
        seen.emplace_back(errorCode(reply), reply.delay.count() / 1000);
    }
    // Two free and one 4 seconds behind; the fourth would wait 4 + 8 seconds, past the 10 allowed.
    using Seen = std::pair<std::string, std::int64_t>;
    EXPECT_THAT(seen,
                testing::ElementsAre(Seen{"InvalidEmailOrPassword", 0}, Seen{"InvalidEmailOrPassword", 0},
                                     Seen{"InvalidEmailOrPassword", 4}, Seen{"ServiceUnavailable", 0}));
}

TEST_F(Service, StartsAfreshFromWhatItKeptWithNothingOfWhatCameAfter) {
    server::Service service(options());
    const ServiceReply login =
        post(service, "LoginWithDevice", R"({"arguments": {"deviceId": "kept", "createAccount": true}})");
    // The ticket is taken before the state is kept, so it belongs to that state and must work
    // again after each fresh start.
    const std::string ticket = Json::parse(login.body).value_or(Json())["result"]["ticket"].stringOr();
    service.keepAsFresh();
    // Gives -1 when the reply has no balance, so a refused call, say for a ticket that is no
    // longer known, is not mistaken for a balance of 0.
    const auto balance = [&] {
        const ServiceReply inventory =
            service.handle({.path = "/call/GetInventory", .authorization = "Bearer " + ticket, .body = "{}"});
        return Json::parse(inventory.body).value_or(Json())["result"]["virtualCurrency"]["CR"].integerOr(-1);
    };
    // The second round shows that a fresh start does not use up or change what was kept. Both
    // rounds add 5 under the same request id, and the balance must go from 0 to 5 each time, so
    // nothing remembered of the first request may get in the way of the second.
    for (int round = 0; round < 2; ++round) {
        service.startAfresh();
        EXPECT_EQ(balance(), 0) << "round " << round;
        service.handle(
            {.path = "/call/AddCurrency",
             .authorization = "Bearer " + ticket,
             .body = fmt::format(R"({{"id": "add", "arguments": {{"currency": "CR", "amount": 5}}}})")});
        post(service, "LoginWithDevice", R"({"arguments": {"deviceId": "later", "createAccount": true}})");
        EXPECT_EQ(balance(), 5) << "round " << round;
    }
    service.startAfresh();
    // This account was made in both rounds, after the state was kept. The login does not ask for a
    // new account, so the error shows that the old one is gone.
    EXPECT_EQ(errorCode(post(service, "LoginWithDevice", R"({"arguments": {"deviceId": "later"}})")),
              "AccountNotFound");
}
