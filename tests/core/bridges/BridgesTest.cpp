/*
 * Asks the device bridges questions on a plain desktop and on a system made to fail, and checks
 * both the answer and the logged error. A question that cannot be answered must not throw into the
 * game: it logs a line with its own name and returns a fixed fallback. The last test feeds JSON to
 * the cloud store and watches what its change action receives.
 */
#include "core/bridges/AndroidUtils.h"
#include "core/bridges/ZiOSCloudKeystore.h"
#include "support/ServicesTest.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

using namespace AndroidUtils;
using testing::ElementsAre;
using testing::StartsWith;
using BridgesTest = ServicesTest;

TEST_F(BridgesTest, ADesktopAnswersWhatItCanAndReportsTheRest) {
    const TestPlatform desktop;
    EXPECT_EQ(GetNetworkCountryIso(), std::nullopt);
    EXPECT_EQ(GetDeviceLocaleCode(), "US");
    EXPECT_GE(GetFreeStorageSpaceMB(), 0);
    EXPECT_FALSE(IsAppInstalled("no.such.app"));
    RequestCameraPermission();
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(StartsWith("[AndroidUtils] IsAppInstalled - Error: "),
                            StartsWith("[AndroidUtils] RequestCameraPermission - Error: ")));
}

TEST_F(BridgesTest, AFailedQuestionGivesItsNeutralAnswer) {
    struct : platform::OperatingSystem {
        bool screenRotates() const override { throw std::runtime_error("broken"); }
        std::optional<std::string> networkCountry() const override { return "cn"; }
    } system;
    const TemporaryFolder folder;
    // The system is declared before the platform that points to it, so it is destroyed after it.
    const platform::Platform running({.dataFolder = folder.path(), .operatingSystem = &system});
    // Removed once the platform is running, so that the question about free space has no folder to
    // measure and falls back to -1.
    std::filesystem::remove_all(folder.path());

    EXPECT_EQ(GetNetworkCountryIso(), "cn");
    EXPECT_TRUE(CanRotate());
    EXPECT_EQ(GetFreeStorageSpaceMB(), -1);
    EXPECT_THAT(log.takeErrors(), ElementsAre("[AndroidUtils] CanRotate - Error: broken",
                                              StartsWith("[AndroidUtils] GetFreeStorageSpace - Error: ")));
}

TEST_F(BridgesTest, OnlyAnObjectOrAnEmptyTextIsACloudStore) {
    ZiOSCloudKeystore store;
    // No action is set yet, so this change reaches nobody and adds no size below.
    store.cloudStoreDidChange("{}");
    std::vector<int> sizes;
    // A null map is recorded as -1, which keeps JSON of the wrong kind, such as the array, apart
    // from a map with no entries.
    store.storeDidChangeAction = [&](const JsonObject* map) { sizes.push_back(map ? std::ssize(*map) : -1); };
    for (const char* json : {"[1,2]", "", R"({"a":1})"}) {
        store.cloudStoreDidChange(json);
    }
    EXPECT_THAT(sizes, ElementsAre(-1, 0, 1));
}
