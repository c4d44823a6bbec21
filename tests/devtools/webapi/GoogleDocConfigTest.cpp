#include "devtools/webapi/GoogleDocConfig.h"
#include "core/config/EnvironmentController.h"
#include "core/files/SystemHelper.h"
#include "devtools/webapi/WebApiTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A configuration of levels whose bundle version is 1.4.2: minor part 4, minimum 2.
class LevelConfig : public GoogleDocConfig {
public:
    LevelConfig() { localConfigFile = "Config/levels.json"; }

    void loadConfiguration() override {
        loaded = configFile();
        ++loads;
    }
    std::string configurationName() const override { return "levels.json"; }
    bool shouldLoadFromCloud() const override { return true; }
    std::string bundleVersion() const override { return "1.4.2"; }

    std::string loaded;
    int loads = 0;
};

class GoogleDocConfigTest : public WebApiTest {
protected:
    GoogleDocConfigTest() { content.write("Config/levels.json", "factory levels"); }

    /// Checks the server with a new component, and runs until nothing is under way.
    LevelConfig& check() {
        LevelConfig& config = make<LevelConfig>();
        config.getLatestConfigFromCloud([this] { ++completions; });
        settle();
        return config;
    }

    void publish(const std::string& manifest, FakeWebServices::Answer bundle) {
        services.answer("/docs/1.4/manifest", {.body = manifest, .contentType = "text/plain"});
        services.answer("/docs/1.4//levels.json", std::move(bundle));
    }

    std::optional<std::string> cached(std::string_view name = "levels.json") {
        return platform::files().read(SystemHelper::documentFilePath(name));
    }

    int completions = 0;
};

} // namespace

TEST_F(GoogleDocConfigTest, TheAddressesFollowTheMajorVersion) {
    LevelConfig& config = make<LevelConfig>();
    config.configurationUrl = "https://cdn.orvel.test/configs";
    EXPECT_EQ(config.majorVersionNumber(), "1.4");
    EXPECT_EQ(config.minorVersionNumber(), "2");
    EXPECT_EQ(config.manifestUrl(), "https://cdn.orvel.test/configs/1.4/manifest");
    EXPECT_EQ(config.configurationUri(), "https://cdn.orvel.test/configs/1.4//levels.json");

    EXPECT_EQ(GoogleDocConfig::formatUrl({"https://a.test/", "b/", "c"}), "https://a.test/b/c");
    EXPECT_EQ(GoogleDocConfig::formatUrl({"https://a.test", std::nullopt, "c"}),
              "https://a.test/UNKNOWN_PARAMETER/c");
    EXPECT_THAT(logs.takeWarnings(), ElementsAre("URL parameter 1is null, this may break the URL"));
}

TEST_F(GoogleDocConfigTest, ANewerPublishedConfigurationIsCachedAndPreferred) {
    EXPECT_EQ(make<LevelConfig>().configFile(), "factory levels");
    publish("7", {.body = ResourceBundle::write({{"Config/levels.json", "cloud levels"}})});

    LevelConfig& config = check();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(config.version, 7);
    EXPECT_TRUE(config._isBootstrapped);
    EXPECT_EQ(config.loads, 1);
    EXPECT_EQ(config.loaded, "cloud levels");
    EXPECT_EQ(cached(), "cloud levels");
    EXPECT_EQ(cached("levels.json_version"), "7");
    EXPECT_EQ(EnvironmentController::stringForKey("configurationFileLoaded_config"), "7");

    const std::size_t requests = services.seen().size();
    make<LevelConfig>().configFile();
    config.getLatestConfigFromCloud([this] { ++completions; });
    settle();
    EXPECT_EQ(services.seen().size(), requests);
    EXPECT_EQ(completions, 1);
}

TEST_F(GoogleDocConfigTest, AnyFailureKeepsTheCacheAndCompletesOnce) {
    const std::string bundle = services.url("/docs/1.4//levels.json");
    const std::tuple<std::string, FakeWebServices::Answer, std::vector<std::string>> cases[] = {
        {"1", {}, {}},
        {"abc", {}, {"[GoogleDocConfig] Failed to parse version string 'abc'"}},
        {"7",
         {.status = 404},
         {"[DownloadHelper] Got error loading URL: " + bundle + " - responseCode: 404 - error: HTTP 404"}},
        {"7", {.body = "not a bundle"}, {}},
        {"7", {.body = ResourceBundle::write({{"Config/other.json", "other"}})}, {}},
    };
    for (const auto& [manifest, answer, errors] : cases) {
        platform::files().write(SystemHelper::documentFilePath("levels.json"), "cached levels");
        platform::files().write(SystemHelper::documentFilePath("levels.json_version"), "3");
        publish(manifest, answer);
        completions = 0;

        const LevelConfig& config = check();

        EXPECT_EQ(completions, 1) << manifest << " " << answer.body;
        EXPECT_EQ(config.loaded, "cached levels");
        EXPECT_EQ(cached(), "cached levels");
        EXPECT_EQ(cached("levels.json_version"), "3");
        EXPECT_EQ(logs.takeErrors(), errors);
    }
}

TEST_F(GoogleDocConfigTest, WithoutAServerTheFactoryConfigurationLoads) {
    changeSettings([](WebApiSettings& settings) { settings.publishedDocumentsUrl.clear(); });

    const LevelConfig& config = check();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(config.loaded, "factory levels");
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre("[GoogleDocConfig] the setting \"publishedDocumentsUrl\" is empty; fill "
                            "it in the test's settings"));
    EXPECT_THAT(services.seen(), IsEmpty());
}
