#include "devtools/webapi/WebApiTest.h"

using testing::ElementsAre;

namespace {

using Operation = std::function<void(GoogleAPIController::Answer)>;

struct Case {
    Operation operation;
    std::string method;
    std::string target;
    std::string contentType;
    std::string body;
};

} // namespace

TEST_F(WebApiTest, EachPublishingAndAchievementOperationSendsItsRequest) {
    keys.write("icon.png", "PNG bytes");
    keys.write("game.apk", std::string("APK\0bytes", 9));
    const std::string icon = keys.path() / "icon.png";
    const std::string apk = keys.path() / "game.apk";
    const std::string edits = "/api/publishing/androidpublisher/v2/applications/com.orvel.game/edits";
    const std::string uploads =
        "/api/publishing/upload/androidpublisher/v2/applications/com.orvel.game/edits";
    const Case cases[] = {
        {[](auto done) { GoogleAPIController::createGooglePlayEdit("com.orvel.game", done); }, "POST", edits,
         "application/json", "{}"},
        {[](auto done) { GoogleAPIController::commitGooglePlayEdit("com.orvel.game", "e7", done); }, "POST",
         edits + "/e7:commit", "application/json", "{}"},
        {[](auto done) {
             GoogleAPIController::updateGooglePlayListing("com.orvel.game", "e7", "ar", "{\"t\":1}", done);
         },
         "PUT", edits + "/e7/listings/ar", "application/json", "{\"t\":1}"},
        {[](auto done) {
             GoogleAPIController::deleteGooglePlayImages("com.orvel.game", "e7", "en-US", "icon", done);
         },
         "DELETE", edits + "/e7/listings/en-US/icon", "application/json", "{}"},
        {[&](auto done) {
             GoogleAPIController::uploadGooglePlayImage("com.orvel.game", "e7", "en-US", "icon", icon, done);
         },
         "POST", uploads + "/e7/listings/en-US/icon?uploadType=media", "image/png", "PNG bytes"},
        {[&](auto done) { GoogleAPIController::uploadGooglePlayAPK("com.orvel.game", "e7", apk, done); },
         "POST", uploads + "/e7/apks?uploadType=media", "application/octet-stream",
         std::string("APK\0bytes", 9)},
        {[](auto done) {
             GoogleAPIController::updateGooglePlayAPKListing("com.orvel.game", "e7", 42, "ja", "{}", done);
         },
         "PUT", edits + "/e7/apks/42/listings/ja", "application/json", "{}"},
        {[](auto done) {
             GoogleAPIController::updateGooglePlayTrack("com.orvel.game", "e/7", "beta", "{\"b\":2}", done);
         },
         "PUT", edits + "/e%2F7/tracks/beta", "application/json", "{\"b\":2}"},
        {[](auto done) { GoogleAPIController::requestAllAchievements("12345", done); }, "GET",
         "/api/games/games/v1configuration/applications/12345/achievements", "", ""},
        {[](auto done) { GoogleAPIController::updateAchievement("CgkI", "{\"a\":1}", done); }, "PUT",
         "/api/games/games/v1configuration/achievements/CgkI", "application/json", "{\"a\":1}"},
        {[](auto done) { GoogleAPIController::insertAchievement("12345", "{\"a\":2}", done); }, "POST",
         "/api/games/games/v1configuration/applications/12345/achievements", "application/json", "{\"a\":2}"},
        {[&](auto done) { GoogleAPIController::uploadAchievementIcon("CgkI", icon, done); }, "POST",
         "/api/games/upload/games/v1configuration/images/CgkI/imageType/ACHIEVEMENT_ICON?uploadType=media",
         "image/png", "PNG bytes"},
    };
    services.answerOthersWith({.body = R"({"ok":true})"});
    for (const Case& expected : cases) {
        std::vector<Heard> heard;
        expected.operation(into(heard));
        runUntil([&] { return !heard.empty(); });

        ASSERT_EQ(heard.size(), 1u) << expected.target;
        EXPECT_TRUE(heard[0].success) << expected.target << ": " << heard[0].text;
        EXPECT_EQ(heard[0].text, R"({"ok":true})");
        const FakeWebServices::Seen seen = services.seen().back();
        EXPECT_EQ(seen.method, expected.method);
        EXPECT_EQ(seen.target, expected.target);
        EXPECT_EQ(seen.contentType, expected.contentType) << expected.target;
        EXPECT_EQ(seen.body, expected.body) << expected.target;
    }
    EXPECT_EQ(services.tokenRequests(), 1);
}

TEST_F(WebApiTest, AnUnreadableFileOrAMissingHostFailsBeforeAnythingIsSent) {
    std::vector<Heard> heard;
    GoogleAPIController::uploadAchievementIcon("CgkI", keys.path() / "missing.png", into(heard));
    changeSettings([](WebApiSettings& settings) { settings.publishingHost.clear(); });
    GoogleAPIController::createGooglePlayEdit("com.orvel.game", into(heard));
    settle();

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].success);
    EXPECT_FALSE(heard[1].success);
    EXPECT_THAT(
        logs.takeErrors(),
        ElementsAre("[GoogleAPIController] Error: cannot read the file " +
                        (keys.path() / "missing.png").string(),
                    "[GoogleAPIController] Error: the setting \"publishingHost\" is empty; fill it in the "
                    "test's settings"));
    EXPECT_EQ(services.tokenRequests(), 0);
}
