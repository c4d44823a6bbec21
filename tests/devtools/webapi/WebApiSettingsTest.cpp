#include "devtools/webapi/WebApiSettings.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

using std::filesystem::perms;

TEST(WebApiSettings, AFileThatCannotBeUsedGivesEmptySettingsAndSaysWhy) {
    const TemporaryFolder folder;
    const std::tuple<std::string, perms, std::string> cases[] = {
        {R"({"tokenEndpoint": "https://a.test/token", "// note": "comments are keys that start with //"})",
         perms::owner_read | perms::owner_write, ""},
        {R"({"keyStorePassword": "pass", "timeoutSeconds": 5})", perms::owner_read, ""},
        {R"({"keyStorePassword": "pass"})", perms::owner_read | perms::group_read,
         "it holds a password that others may read; make it yours alone with chmod 600"},
        {"{ not json", perms::owner_read, "it is not JSON"},
        {"[]", perms::owner_read, "it is not a JSON object"},
        {R"({"tokenEndpont": ""})", perms::owner_read, "\"tokenEndpont\" is not a setting"},
        {R"({"timeoutSeconds": "5"})", perms::owner_read, "\"timeoutSeconds\" has a value of the wrong kind"},
        {R"({"timeoutSeconds": 0})", perms::owner_read, "\"timeoutSeconds\" has a value of the wrong kind"},
        {R"({"connectionTestUrls": ["https://a.test", 2]})", perms::owner_read,
         "\"connectionTestUrls\" has a value of the wrong kind"},
    };
    for (const auto& [text, permissions, problem] : cases) {
        const std::string path = folder.path() / "settings.json";
        std::filesystem::remove(path);
        folder.write("settings.json", text);
        std::filesystem::permissions(path, permissions);

        const WebApiSettings settings = WebApiSettings::load(path);

        EXPECT_EQ(settings.problem, problem) << text;
        EXPECT_EQ(settings.source, path);
        if (!problem.empty()) {
            EXPECT_EQ(settings.tokenEndpoint, "");
            EXPECT_EQ(settings.keyStorePassword, "");
            EXPECT_THROW(settings.require("scope", "value"), WebApiSettingMissing);
        }
    }
}

TEST(WebApiSettings, AnEmptySettingIsAnErrorThatNamesTheFile) {
    const WebApiSettings missing = WebApiSettings::load("/nonexistent/settings.json");
    EXPECT_EQ(missing.problem, "");
    EXPECT_EQ(missing.tokenEndpoint, "");
    EXPECT_EQ(missing.timeoutSeconds, 30);
    try {
        missing.require("tokenEndpoint", missing.tokenEndpoint);
        ADD_FAILURE() << "an empty setting was accepted";
    } catch (const WebApiSettingMissing& error) {
        EXPECT_STREQ(error.what(),
                     "the setting \"tokenEndpoint\" is empty; fill it in /nonexistent/settings.json");
    }
}

TEST(WebApiSettings, TheTemplateIsValidAndFillsInNothing) {
    const WebApiSettings settings =
        WebApiSettings::load(sourcePath("tools/webapi/webapi-settings.template.json"));
    EXPECT_EQ(settings.problem, "");
    EXPECT_EQ(settings.tokenEndpoint, "");
    EXPECT_EQ(settings.keyStorePassword, "");
    EXPECT_TRUE(settings.connectionTestUrls.empty());
}
