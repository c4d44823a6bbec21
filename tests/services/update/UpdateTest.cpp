/*
 * Covers the two ways the game learns of a newer version, and the moment the boot is announced as
 * over. One is a tab-separated sheet fetched over HTTP, whose version is compared part by part
 * with the current one; the other is the store's own update service, whose answers drive a panel.
 * The sheet's parsing and comparing are tested as plain functions, the store through its spawned
 * template, and the rest in a whole game that has to be launched, watched and booted in that
 * order.
 */
#include "core/boot/BootUI.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/base/Time.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "services/update/InAppUpdateManageriOS.h"
#include "support/BootedGameTest.h"
#include "support/ComponentTest.h"
#include "support/SourceFolder.h"

#include <fstream>
#include <sstream>

namespace {

using platform::AppUpdateError;
using platform::UpdateAvailability;
using testing::IsEmpty;
using testing::SizeIs;
using Sheet = InAppUpdateManageriOS;

TEST(VersionSheet, TheLastLineOfThePlatformInAnyCaseGivesTheVersion) {
    // Cells are trimmed, Windows line ends are accepted and cells after the second are ignored.
    // With two iOS lines, 1.4 and then 1.5, the later one wins.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"Platform\tVersion\niOS\t1.4\nAndroid\t1.6", "1.4"},
        {"iOS\t1.4\r\nios\t1.5\r\n", "1.5"},
        {"  IOS \t 2.0 \t ignored\n", "2.0"},
        // One cell is no version, and neither is another platform's line.
        {"iOS\nAndroid\t1.6", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [sheet, version] : cases) {
        EXPECT_EQ(Sheet::GetLatestVersionFromResponse(sheet, "iOS"), version) << sheet;
    }
}

TEST(VersionSheet, VersionsCompareAsWholeNumbersPartByPart) {
    // Numbers, not text, are compared, so 1.10 beats 1.9. A part that is absent counts as 0, which
    // makes 1.2 and 1.2.0 equal and neither newer. A part that isn't a plain number, on either
    // side, makes the answer no: 1.x, 1..2, beta or -1.0.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"1.10", "1.9", true},   {"1.9", "1.10", false}, {"1.2.1", "1.2", true},  {"1.2", "1.2.0", false},
        {"1.2.0", "1.2", false}, {"2", "1.99.99", true}, {"10.0", "9.9.9", true}, {"1.x", "1.0", false},
        {"1..2", "1.0", false},  {"", "1.0", false},     {"1.1", "beta", false},  {"-1.0", "0.5", false},
    };
    for (const auto& [candidate, current, newer] : cases) {
        EXPECT_EQ(Sheet::IsNewerVersion(candidate, current), newer) << candidate << " against " << current;
    }
}

/// The store's services from their template, with the store's update answers set up first.
class StoreUpdateTest : public ComponentTest {
protected:
    // The store's answers have to be set before this, since the components start asking once the
    // template is spawned. The one frame lets them start.
    engine::Object& start() {
        engine::Object& spawned = spawnTemplate("Templates/Services/Store");
        store = &spawned;
        stepFrames(1);
        return spawned;
    }

    bool panelShown() const { return store->findChild("Update/Panel")->isActive(); }
    // Reads the key and not the shown text, so the check doesn't depend on the language.
    std::string status() const {
        return store->findChild("Update/Panel/Dialog/Card/Message")->get<LocalizedTextContainer>()->locKey;
    }

    engine::Ref<engine::Object> store;
    FakeAppUpdates& updates = testPlatform.appUpdates;
};

TEST_F(StoreUpdateTest, WithoutAnUpdateThePanelStaysHiddenAndTheStoreIsAskedAllTheSame) {
    updates.available = true;
    updates.info = {.availability = UpdateAvailability::UpdateNotAvailable};
    start();
    bool everShown = false;
    // Looks at each frame, because a panel that came up briefly would be missed by a single check
    // at the end.
    for (int frame = 0; frame < 60; ++frame) {
        everShown = everShown || panelShown();
        stepFrames(1);
    }

    EXPECT_FALSE(everShown);
    EXPECT_EQ(status(), "app_update_not_available");
    // The update is started even though the store said there was none.
    ASSERT_THAT(updates.started, SizeIs(1));
    EXPECT_TRUE(updates.started[0].second.immediate);
    EXPECT_FALSE(updates.started[0].second.allowAssetPackDeletion);
    EXPECT_THAT(logs.takeInfos(), testing::Contains("Update Error Occured or No Update Avaliable"));
}

TEST_F(StoreUpdateTest, AnUpdateShowsThePanelWhileTheStoreUpdates) {
    updates.available = true;
    updates.info = {.availability = UpdateAvailability::UpdateAvailable, .immediateAllowed = true};
    start();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(status(), "generic_update_text");
    // The panel comes first: after one frame nothing has been started yet, and the start follows
    // within the next 0.6 s.
    EXPECT_THAT(updates.started, IsEmpty());
    stepSeconds(0.6);
    EXPECT_TRUE(panelShown());
    EXPECT_THAT(updates.started, SizeIs(1));
}

TEST_F(StoreUpdateTest, AFailedQuestionAndAMissingServiceAskForNoUpdate) {
    updates.available = true;
    updates.infoError = AppUpdateError::Failed;
    engine::Object& first = start();
    stepSeconds(0.6);
    EXPECT_THAT(logs.takeInfos(), testing::Contains("App update has failed"));
    // Removes the first store, so that what follows comes from the second alone.
    first.destroyNow();

    updates.available = false;
    start();
    stepSeconds(0.6);
    EXPECT_THAT(logs.takeInfos(),
                testing::Contains("[InAppUpdateManager] This device has no update service"));
    // One question from each store: the second is counted although the device has no service.
    EXPECT_EQ(updates.requests, 2);
    EXPECT_THAT(updates.started, IsEmpty());
    EXPECT_FALSE(panelShown());
}

/// The whole game, with the times at which the boot finished and "BootComplete" was posted.
class BootCompleteTest : public BootedGameTest {
protected:
    // Listens from right after the launch, before the boot has finished, so that no post is
    // missed.
    void watchTheBoot() {
        launch();
        NotificationServer::instance().posted.listen([this](std::string_view name) {
            if (name == "BootComplete") {
                posts.push_back(engine::time::realNow());
            }
        });
    }

    void bootAndNoteTheEnd() {
        ASSERT_TRUE(stepUntil(GameOverseer::bootDidFinish));
        // Taken on the step at which the boot is first seen to be finished, ahead of finishBoot,
        // so a post can't be earlier than this.
        finished = engine::time::realNow();
        finishBoot();
    }

    std::vector<double> posts;
    double finished = 0;
};

TEST_F(BootCompleteTest, IsPostedOnceWithinATenthOfASecondOfTheBootsEnd) {
    watchTheBoot();
    bootAndNoteTheEnd();
    stepSeconds(2);

    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_GE(posts[0], finished);
    // Posting can only happen on a step, so the tenth of a second is allowed one step more.
    EXPECT_LE(posts[0] - finished, 0.1 + engine::time::stepSeconds);
    EXPECT_EQ(engine::scenes().find<BootUI>(), nullptr);
}

TEST_F(BootCompleteTest, ASheetThatNamesANewerVersionShowsThePromptUntilItIsDismissed) {
    // Starts from the shipped template and fills in its two empty settings, so the rest stays as
    // the game has it. This has to be written before the launch, which is when the game starts to
    // load its content.
    std::ostringstream shipped;
    shipped << std::ifstream(sourcePath("content/Templates/Services/Store.xml")).rdbuf();
    content.write("Templates/Services/Store.xml",
                  text::replace(text::replace(shipped.str(), R"(versionSheetAddress="")",
                                              R"(versionSheetAddress="http://sheet.test")"),
                                R"(buildVersionsDocID="")", R"(buildVersionsDocID="versions")"));
    watchTheBoot();
    std::string asked;
    platform::http().serveInProcess("http://sheet.test", [&asked](const platform::HttpRequest& request) {
        asked = request.url;
        // The last iOS line counts: 99.0 is newer than the running version, while 0.0.9 above it
        // and Android's 100.0 play no part.
        return platform::HttpResponse{.status = 200, .body = "iOS\t0.0.9\niOS\t99.0\nAndroid\t100.0\n"};
    });
    bootAndNoteTheEnd();
    stepSeconds(1);
    // The start never asks the sheet by itself.
    EXPECT_EQ(asked, "");
    ASSERT_THAT(posts, SizeIs(1));

    engine::Object* versionCheck = engine::scenes().findNamed("VersionCheck");
    ASSERT_TRUE(versionCheck);
    auto* manager = versionCheck->get<InAppUpdateManageriOS>();
    // The request runs as a routine over several frames, hence the second of stepping before the
    // address is checked.
    manager->start(manager->GetVersionFromSheet());
    stepSeconds(1);
    // The document's id from the template appears twice, in the path and as the last parameter.
    EXPECT_EQ(asked,
              "http://sheet.test/spreadsheets/d/versions/export?format=tsv&gid=0&single=true&id=versions");
    engine::Object* prompt = versionCheck->findChild("Panel");
    ASSERT_TRUE(prompt && prompt->isActive());

    manager->CancelUpdate();
    stepFrames(2);
    EXPECT_FALSE(prompt->isActive());
    // Neither the prompt nor its dismissal announces the boot again.
    EXPECT_THAT(posts, SizeIs(1));
    // The handler refers to a local of this test, so it is taken down before that goes out of
    // scope.
    platform::http().stopServing("http://sheet.test");
}

} // namespace
