/*
 * Tests downloads against a fake web service: saving to a file, decoding by type, rounding of
 * time-outs and the connection check. A download answers through callbacks, so each test starts
 * it, runs frames until a callback has set a local variable, and then checks the result. Tests
 * change the settings through the fixture, and a later step that needs the working ones puts them
 * back first.
 */
#include "devtools/webapi/DownloadHelper.h"
#include "devtools/webapi/WebApiTest.h"

#include <cairo.h>

using testing::ElementsAre;

namespace {

// An empty component, needed only because the downloads take one as their host.
struct Host : engine::Component {};

std::string pngOf(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    std::string png;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo may hand over the PNG in several pieces, so each is appended to the string
            // passed as the closure.
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(surface);
    return png;
}

class DownloadHelperTest : public WebApiTest {
protected:
    /// Downloads into `downloads` and answers the error message, or nothing when it worked.
    std::optional<std::string> downloadFile(const std::string& path) {
        bool finished = false;
        std::optional<std::string> failure;
        // Both callbacks write to locals by reference, so the wait has to come before this method
        // returns. An answer that carries another id leaves finished false and does not end that
        // wait.
        DownloadHelper::downloadFile(
            host, services.url(path), downloads.path() / "level.json",
            [&](const std::string& id, const std::string&) { finished = id == "level"; },
            [&](const std::string& id, const std::string& message) {
                finished = id == "level";
                failure = message;
            },
            "level");
        runUntil([&] { return finished; });
        return failure;
    }

    Host& host = make<Host>();
    TemporaryFolder downloads;
};

} // namespace

TEST_F(DownloadHelperTest, AFileIsReplacedOnlyByACompleteDownload) {
    // The old content has to survive three failures in turn: a 404, an empty answer and a server
    // that is not trusted.
    downloads.write("level.json", "old level");
    services.answer("/files/level", {.body = "new level"});
    services.answer("/files/empty", {.status = 204});

    EXPECT_EQ(downloadFile("/files/missing"),
              "[DownloadHelper] Got error loading URL: " + services.url("/files/missing") +
                  " - responseCode: 404 - error: HTTP 404");
    // A 204 is a success status, but without content it counts as a failure, so the old level is
    // not replaced by an empty file.
    EXPECT_TRUE(downloadFile("/files/empty"));
    // Without the authorities file the certificate of the test server cannot be verified, so the
    // download fails although the path has an answer.
    changeSettings([](WebApiSettings& settings) { settings.trustedAuthoritiesFile.clear(); });
    EXPECT_TRUE(downloadFile("/files/level"));
    EXPECT_EQ(logs.takeErrors().size(), 3u);
    EXPECT_EQ(downloads.read("level.json"), "old level");

    useWebApiSettings(services.settings());
    EXPECT_EQ(downloadFile("/files/level"), std::nullopt);
    EXPECT_EQ(downloads.read("level.json"), "new level");
    // The folder holds nothing but the finished file, so neither the failures nor the success left
    // a partial download behind.
    EXPECT_THAT(platform::files().list(downloads.path()),
                ElementsAre((downloads.path() / "level.json").string()));
}

TEST_F(DownloadHelperTest, ADownloadIsDecodedAsItsTypeAsks) {
    services.answer("/files/icon", {.body = pngOf(3, 2), .contentType = "image/png"});
    services.answer("/files/bundle", {.body = ResourceBundle::write({{"Config/levels.json", "rows"}})});
    std::vector<DownloadHelper::Download> downloaded;
    const auto keep = [&](const std::string&, const DownloadHelper::Download& download) {
        downloaded.push_back(download);
    };
    const auto fail = [](const std::string&, const std::string& message) { ADD_FAILURE() << message; };
    using enum DownloadHelper::DownloadType;
    // The checks below index the results by the order of these calls, so the downloads have to
    // finish in the order in which they start.
    DownloadHelper::download(host, services.url("/files/icon"), keep, fail, "icon", Texture);
    DownloadHelper::download(host, services.url("/files/bundle"), keep, fail, "bundle", Texture);
    DownloadHelper::download(host, services.url("/files/bundle"), keep, fail, "bundle", AssetBundle);
    DownloadHelper::download(host, services.url("/files/icon"), keep, fail, "icon", 2.0, AssetBundle);
    runUntil([&] { return downloaded.size() == 4; });

    ASSERT_TRUE(downloaded[0].texture);
    EXPECT_EQ(downloaded[0].texture->size, engine::Pixels(3, 2));
    // Bytes that do not fit the requested type still reach the success callback, only without the
    // decoded object. The fail callback would have failed the test.
    EXPECT_FALSE(downloaded[1].texture);
    ASSERT_TRUE(downloaded[2].bundle);
    EXPECT_EQ(downloaded[2].bundle->text("Config/levels.json"), "rows");
    EXPECT_FALSE(downloaded[3].bundle);
}

TEST_F(DownloadHelperTest, TimeOutsAreWholeSecondsAndAtLeastOne) {
    // Anything below 1 gives the default of 30 and logs an error. Other values are rounded with
    // halves going to the even number, so 2.5 gives 2 and 3.5 gives 4.
    const std::pair<double, int> cases[] = {{0.4, 30}, {-3, 30}, {1, 1}, {2.5, 2}, {3.5, 4}, {10.2, 10}};
    for (const auto& [given, seconds] : cases) {
        EXPECT_EQ(DownloadHelper::timeoutSeconds(given), seconds) << given;
    }
    EXPECT_THAT(
        logs.takeErrors(),
        ElementsAre("[DownloadHelper] timeout variable needs to be >= 1 but was passed '0.4'. Setting to the "
                    "default timeout value of '30'.",
                    "[DownloadHelper] timeout variable needs to be >= 1 but was passed '-3'. Setting to the "
                    "default timeout value of '30'."));
}

TEST_F(DownloadHelperTest, TheInternetIsReachableWhenEitherTestAddressAnswers) {
    const auto check = [&] {
        // Stays empty until one of the callbacks has run, which tells "no answer yet" from "not
        // reachable".
        std::optional<bool> reachable;
        DownloadHelper::checkInternetConnection(host, [&] { reachable = true; }, [&] { reachable = false; });
        runUntil([&] { return reachable.has_value(); });
        return reachable.value_or(false);
    };
    EXPECT_FALSE(check());
    services.answer("/ping/second", {.body = "pong"});
    EXPECT_TRUE(check());
    // Both checks asked both addresses: the first because neither answered, the second because
    // only the second address did. That makes 2 + 2 requests.
    EXPECT_EQ(services.seen().size(), 4u);

    changeSettings([](WebApiSettings& settings) { settings.connectionTestUrls.clear(); });
    EXPECT_FALSE(check());
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre("[DownloadHelper] the setting \"connectionTestUrls\" is empty; fill it "
                            "in the test's settings"));
    // The count is still 4, so an empty list is reported as unreachable without sending a request.
    EXPECT_EQ(services.seen().size(), 4u);
}
