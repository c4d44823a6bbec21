/*
 * Drives the settings panel and the language panel inside a booted game by calling their methods
 * directly, then checks what the scene shows, what the services report and what is still there
 * after a restart. Each test starts from a fresh boot, has a panel shown through PanelHelper and
 * lets half a second pass before it looks at anything. The helpers search the scene anew at each
 * call, so a test may close the panel or restart the game and go on using them. Several tests set
 * a service, a static flag or a stored value by hand first, so that the later check can only be
 * met by the panel's own action.
 */
#include "screens/settings/SettingsPanel.h"
#include "backend/PlayFabController.h"
#include "core/boot/BuildKind.h"
#include "core/config/BuildTimeConfigs.h"
#include "core/notifications/NotificationServer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Rect.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "screens/panels/PanelHelper.h"
#include "screens/settings/CloudLoginPanel.h"
#include "screens/settings/LanguagePanel.h"
#include "services/haptics/HapticsController.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"
#include "terrain/grid/TerrainMachine.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Settings : public BootedGameTest {
protected:
    void SetUp() override { boot(); }

    // Has to run before panel(), part() or shows(), which all go through a panel that must already
    // be in the scene. It is needed again after restart().
    void open() {
        PanelHelper::show(SettingsPanel::resourcePath);
        stepSeconds(0.5);
    }

    // Dereferences the search result without a check, so a panel has to be open. Nothing is
    // cached, which keeps the reference right after a restart.
    static SettingsPanel& panel() { return *engine::scenes().find<SettingsPanel>(); }
    // For objects that must exist: the path starts at the panel's own object, and the result is
    // dereferenced at once. Use shows() where the object may be absent.
    static engine::Object& part(std::string_view path) { return *panel().object().findChild(path); }

    // A path that finds nothing gives false, just as an inactive object does, so a false result
    // says "not visible" and not "present but hidden".
    static bool shows(std::string_view path) {
        const engine::Object* found = panel().object().findChild(path);
        return found && found->isActive();
    }

    /// "on" or "off" for a switch that shows exactly one of its looks, and what it shows otherwise.
    static std::string look(std::string_view row) {
        const bool on = shows(fmt::format("Container/Card/Body/{}/Switch/On", row));
        const bool off = shows(fmt::format("Container/Card/Body/{}/Switch/Off", row));
        // Both looks at once, or neither, give a text such as "on true and off true". It equals
        // neither "on" nor "off", so the comparison fails and prints the state it found.
        return on == off ? fmt::format("on {} and off {}", on, off) : on ? "on" : "off";
    }

    static std::string idLine() {
        return part("Container/Card/Footer/Id").get<LocalizedTextContainer>()->plainText();
    }
    static bool idLineShows() { return shows("Container/Card/Footer/Id"); }

    static TerrainMachine& terrain() { return *GameplayControl::instance()->terrain; }
    static std::string zoomLabel() {
        return part("Container/Card/Body/Zoom/Count").get<LocalizedTextContainer>()->plainText();
    }
};

TEST_F(Settings, EachSwitchShowsOneLookThatFollowsItsServiceAndOutlivesARestart) {
    open();
    EXPECT_EQ(look("Sound"), "on");
    EXPECT_EQ(look("Music"), "on");
    EXPECT_EQ(look("Haptics"), "on");

    // Music is left alone here, so a toggle that changed the wrong row would be noticed.
    panel().toggleSound();
    panel().toggleHaptic();
    EXPECT_EQ(look("Sound"), "off");
    EXPECT_EQ(look("Music"), "on");
    EXPECT_EQ(look("Haptics"), "off");
    EXPECT_FALSE(SoundController::isSoundOn());
    EXPECT_FALSE(HapticsController::areHapticsEnabled());

    // The services are asked before the panel is opened again, which proves that the saved choices
    // load at boot and not through the panel.
    restart();
    EXPECT_FALSE(SoundController::isSoundOn());
    EXPECT_TRUE(SoundController::isMusicOn());
    EXPECT_FALSE(HapticsController::areHapticsEnabled());
    open();
    EXPECT_EQ(look("Sound"), "off");
    EXPECT_EQ(look("Haptics"), "off");

    panel().toggleSound();
    panel().toggleMusic();
    EXPECT_EQ(look("Sound"), "on");
    EXPECT_EQ(look("Music"), "off");
    // The fallback of 1 differs from the expected 0, so a key that was never written fails the
    // check.
    EXPECT_EQ(platform::preferences().getInt("OPT_music_is_on", 1), 0);
}

TEST_F(Settings, TheDevelopmentControlsAndTheOlderSignInAreHiddenAndTheCardHasItsHeight) {
    open();
    for (const char* hidden : {"Zoom", "ClearSave", "GiveCrystals", "GiveStars", "GiveTickets",
                               "UnlockCharacters", "UnlockLevels", "AttributionEvent", "CloudLogin"}) {
        EXPECT_FALSE(shows(fmt::format("Container/Card/Body/{}", hidden))) << hidden;
    }
    EXPECT_TRUE(shows("Container/Card/Body/SignIn"));
    EXPECT_FLOAT_EQ(part("Container/Card").rect()->size().y, 1600);
}

TEST_F(Settings, TheVersionLineShowsTheIdThenHidesItAndShowsItAgainRebuilt) {
    open();
    const std::string version = Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
    // With an empty version the caption check below would be met by a bare "v".
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(part("Container/Card/Footer/Version/Face/Caption").get<LocalizedTextContainer>()->plainText(),
              "v" + version);
    EXPECT_FALSE(idLineShows());
    const std::string player = PlayFabController::instance()->GetPlayerId();
    // The id line is compared with this id, so the boot must have ended with a logged-in player.
    ASSERT_NE(player, "NOT_LOGGED_IN");

    panel().VersionNumberWasPressed();
    EXPECT_TRUE(idLineShows());
    EXPECT_EQ(idLine(), "User ID: " + player);
    panel().VersionNumberWasPressed();
    EXPECT_FALSE(idLineShows());

    // A development build names the device too, by the end of its id alone.
    engine::service<BuildKind>().development = true;
    // The flag was switched while the line was hidden, and this press must already show the
    // device, so the text has to be built at each showing and not kept from the first.
    panel().VersionNumberWasPressed();
    EXPECT_TRUE(idLineShows());
    const std::string& device = platform::deviceId();
    EXPECT_THAT(idLine(), HasSubstr("User ID: " + player + "\nDevice ID: ****"));
    // Taking the last four characters needs an id of at least four; with a shorter one the
    // unsigned subtraction would wrap and substr would throw.
    EXPECT_THAT(idLine(), HasSubstr(device.substr(device.size() - 4)));
    EXPECT_THAT(idLine(), Not(HasSubstr(device)));

    // The panel is closed with the id still showing, so the reopened one has something to reset.
    PanelHelper::hide(SettingsPanel::resourcePath);
    stepSeconds(0.5);
    open();
    EXPECT_FALSE(idLineShows()) << "each opening starts with the id hidden";
}

TEST_F(Settings, AZoomChangesTheVisibleRowsWithinTenToFortyAndRefitsTheCamera) {
    open();
    // The count set by hand, the panel method called on it, and the count expected afterwards.
    // From 21, zooming out gives 22 and zooming in gives 20; 40 and 10 are the ends where a
    // further step changes nothing.
    struct Case {
        int before;
        void (SettingsPanel::*zoom)();
        int after;
    };
    // Only zooming in lifts a count that was set below the fewest.
    const Case cases[] = {{21, &SettingsPanel::zoomOut, 22}, {21, &SettingsPanel::zoomIn, 20},
                          {40, &SettingsPanel::zoomOut, 40}, {10, &SettingsPanel::zoomIn, 10},
                          {5, &SettingsPanel::zoomOut, 6},   {5, &SettingsPanel::zoomIn, 10}};
    for (const Case& zoom : cases) {
        terrain().visibleSliceCount = zoom.before;
        // The count was written directly, so the sizes are worked out again here; otherwise the
        // camera size read next would still belong to the previous case.
        terrain().setupSizes();
        const float before = terrain().gameCamera->orthographicSize();
        (panel().*zoom.zoom)();
        EXPECT_EQ(terrain().visibleSliceCount, zoom.after) << "from " << zoom.before;
        EXPECT_EQ(zoomLabel(), std::to_string(zoom.after));
        const float after = terrain().gameCamera->orthographicSize();
        // The camera must grow exactly when the count grows and, in the next check, shrink exactly
        // when it shrinks. For 40 to 40 both are false, so its size must stay equal. Zooming in
        // from 5 raises the count to 10, and there the camera grows.
        EXPECT_EQ(after > before, zoom.after > zoom.before) << "from " << zoom.before;
        EXPECT_EQ(after < before, zoom.after < zoom.before) << "from " << zoom.before;
    }
}

TEST_F(Settings, ACheatOnlyLogsAnError) {
    open();
    const int crystals = WealthController::instance()->crystalCount();
    // Pairs each method with the name it is expected to put in its log line.
    const std::pair<const char*, void (SettingsPanel::*)()> cheats[] = {
        {"clearSave", &SettingsPanel::clearSave},
        {"giveCrystals", &SettingsPanel::giveCrystals},
        {"giveStars", &SettingsPanel::giveStars},
        {"giveTickets", &SettingsPanel::giveTickets},
        {"unlockAllCharacters", &SettingsPanel::unlockAllCharacters},
        {"unlockAllLevels", &SettingsPanel::unlockAllLevels},
    };
    for (const auto& [name, cheat] : cheats) {
        (panel().*cheat)();
        // Exactly one error is allowed for each cheat. This holds on every turn only because
        // takeErrors() also empties the list.
        EXPECT_THAT(logs.takeErrors(),
                    testing::ElementsAre(HasSubstr(fmt::format(
                        "[SettingsPanel] Player tried to use cheat '{}' in a release build", name))));
    }
    EXPECT_EQ(WealthController::instance()->crystalCount(), crystals);
}

TEST_F(Settings, TheTestAttributionEventIsSentOnlyWhileTheServiceTracks) {
    open();
    platform::Attribution& attribution = platform::attribution();
    // Booting alone must not start the tracking, or the empty list below would prove nothing.
    ASSERT_FALSE(attribution.isTracking()) << "it starts once consent is given in this run";
    panel().sendAppsFlyerEvent();
    EXPECT_THAT(attribution.loggedEvents(), IsEmpty());

    attribution.start();
    panel().sendAppsFlyerEvent();
    ASSERT_EQ(attribution.loggedEvents().size(), 1);
    const platform::Attribution::Event& sent = attribution.loggedEvents().back();
    EXPECT_EQ(sent.name, "af_travel_booking");
    // The fields are matched in order, so swapping the two would fail.
    EXPECT_THAT(sent.fields, testing::ElementsAre(std::pair<std::string, std::string>("test1", "hello"),
                                                  std::pair<std::string, std::string>("test2", "O_O")));

    // With an age of 12 set, the same call adds no event, although tracking was started: the count
    // stays at 1.
    attribution.setPlayerAge(12);
    panel().sendAppsFlyerEvent();
    EXPECT_EQ(attribution.loggedEvents().size(), 1);
}

TEST_F(Settings, TheSignInOpensInItsSettingsForm) {
    open();
    // The flag is static and could be left over from earlier use. Clearing it means that only
    // signInButton() can have set it.
    CloudLoginPanel::_cloudLoginSettings = false;
    panel().signInButton();
    EXPECT_TRUE(CloudLoginPanel::_cloudLoginSettings);
    stepSeconds(0.5);
    const PanelMover* signIn = PanelHelper::instance()->panelWithResourcePath(CloudLoginPanel::resourcePath);
    ASSERT_TRUE(signIn && signIn->isOpen());
    EXPECT_TRUE(signIn->object().findChild("Back")->isActive());
}

TEST_F(Settings, ALanguageIsLoadedSavedAndReportedEvenWhenItIsTheCurrentOne) {
    PanelHelper::show(LanguagePanel::resourcePath);
    stepSeconds(0.5);
    auto& languages = *engine::scenes().find<LanguagePanel>();
    int changes = 0;
    // The listener holds a reference to the local counter and counts only the language
    // notification, whatever else is posted.
    NotificationServer::instance().posted.listen(
        [&changes](std::string_view name) { changes += name == SimplifiedLocControl::didChange ? 1 : 0; });

    languages.SetArabic();
    EXPECT_EQ(SimplifiedLocControl::currentLanguageCode(), "AR");
    EXPECT_EQ(SimplifiedLocControl::localString("settings_title"), "الإعدادات");
    EXPECT_EQ(GameStateController::playerStringForKey("languageCode"), "AR");
    // Overwriting the saved code makes the second SetArabic() prove that it writes again, though
    // Arabic is already current. The count of 2 shows that it also reports again.
    GameStateController::setPlayerStringForKey("languageCode", "none");
    languages.SetArabic();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(GameStateController::playerStringForKey("languageCode"), "AR");

    languages.SetJapanese();
    EXPECT_EQ(SimplifiedLocControl::currentLanguageCode(), "JA");
    EXPECT_EQ(SimplifiedLocControl::localString("settings_title"), "設定");
    restart();
    EXPECT_EQ(SimplifiedLocControl::currentLanguageCode(), "JA");

    // A language without a file of its own shows English, but is kept as the choice.
    SimplifiedLocControl::loadLanguage(SystemLanguage::Korean, true);
    EXPECT_EQ(SimplifiedLocControl::currentLanguageCode(), "KO");
    EXPECT_EQ(SimplifiedLocControl::localString("settings_title"), "Settings");
    // The restart must bring back the chosen code and not the language of the text that was shown
    // in its place.
    restart();
    EXPECT_EQ(SimplifiedLocControl::currentLanguageCode(), "KO");
}

TEST_F(Settings, ALanguageButtonMayNameItsLanguageByItsFilesCode) {
    PanelHelper::show(LanguagePanel::resourcePath);
    stepSeconds(0.5);
    auto& languages = *engine::scenes().find<LanguagePanel>();

    languages.SetLanguage("AR");
    EXPECT_EQ(SimplifiedLocControl::currentLanguageCode(), "AR");
    // The code has to come back whole, with its region part.
    languages.SetLanguage("PT-BR");
    EXPECT_EQ(SimplifiedLocControl::currentLanguageCode(), "PT-BR");
}

} // namespace
