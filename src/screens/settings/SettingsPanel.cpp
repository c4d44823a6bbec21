/*
 * Shows the player's switches and carries out the presses on the settings screen. The panel keeps
 * no copy of a setting: a toggle changes the controller that owns it, then updateSoundUI reads all
 * three settings back and picks the looks. Other buttons open a further panel over this one or
 * close it. The zoom controls work on the terrain of the current run and do nothing without one,
 * while the cheats end in refuseCheat, which only logs.
 */
#include "screens/settings/SettingsPanel.h"

#include "backend/AppleSignInController.h"
#include "backend/PlayFabController.h"
#include "core/boot/BuildKind.h"
#include "core/text/Numbers.h"
#include "engine/scene/Rect.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "screens/credits/CreditsPanel.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/settings/CloudLoginPanel.h"
#include "screens/settings/DeleteAccountPanel.h"
#include "screens/settings/LanguagePanel.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "services/haptics/HapticsController.h"
#include "terrain/grid/TerrainMachine.h"

namespace {

/// The account id that the Apple sign-in keeps, where the device offers it.
constexpr std::string_view appleUserIdKey = "AAC_UID";

// Null when there is no run, since the settings can also be open outside one. The pointer is
// borrowed from the run, so callers fetch it anew for each use and never store it.
TerrainMachine* terrain() {
    const auto run = GameplayControl::instance();
    return run ? run->terrain.get() : nullptr;
}

// Either look may be empty, and the other is still set. With both present exactly one is active:
// isOn true shows `on` and hides `off`, false does the reverse.
void showLook(const engine::Ref<engine::Object>& on, const engine::Ref<engine::Object>& off, bool isOn) {
    if (on) {
        on->setActive(isOn);
    }
    if (off) {
        off->setActive(!isOn);
    }
}

/// The id line as the version line reveals it. In a development build it also names the device, by the end
/// of its id alone, since that id is an anonymous account's only key.
std::string idLine() {
    // Without a backend the line still appears, reading "User ID: NOT_LOGGED_IN". A release build
    // stops after this one line; a development build adds the device line, and the Apple line only
    // where that sign-in can be used.
    const auto backend = PlayFabController::instance();
    std::string line = "User ID: " + (backend ? backend->GetPlayerId() : std::string("NOT_LOGGED_IN"));
    if (isDevelopmentBuild()) {
        line += "\nDevice ID: " + (backend ? backend->GetMaskedDeviceID() : std::string("NOT_LOGGED_IN"));
        if (AppleSignInController::CanBeUsed()) {
            line += "\nAppleID: " + platform::preferences().getString(appleUserIdKey);
        }
    }
    return line;
}

} // namespace

void SettingsPanel::describe(engine::Type<SettingsPanel>& type) {
    // The class never assigns these object references itself, so each use below first checks for
    // an empty one. A new reference needs the same check.
    type.field("panelBackground", &SettingsPanel::panelBackground);
    type.field("zoomsize", &SettingsPanel::zoomsize);
    type.field("soundOn", &SettingsPanel::soundOn);
    type.field("soundOff", &SettingsPanel::soundOff);
    type.field("musicOn", &SettingsPanel::musicOn);
    type.field("musicOff", &SettingsPanel::musicOff);
    type.field("hapticOn", &SettingsPanel::hapticOn);
    type.field("hapticOff", &SettingsPanel::hapticOff);
    type.field("cheatButtons", &SettingsPanel::cheatButtons);
    type.field("sizeOfPanelBackgroundInRelease", &SettingsPanel::sizeOfPanelBackgroundInRelease);
    type.field("cloudLoginButton", &SettingsPanel::cloudLoginButton);
    type.field("playfabIdText", &SettingsPanel::playfabIdText);

    type.method("backButtonWasPressed", &SettingsPanel::backButtonWasPressed);
    type.method("languageButton", &SettingsPanel::languageButton);
    type.method("signInButton", &SettingsPanel::signInButton);
    type.method("deleteAccountButton", &SettingsPanel::deleteAccountButton);
    type.method("creditsButton", &SettingsPanel::creditsButton);
    type.method("toggleSound", &SettingsPanel::toggleSound);
    type.method("toggleMusic", &SettingsPanel::toggleMusic);
    type.method("toggleHaptic", &SettingsPanel::toggleHaptic);
    type.method("PrivacyPolicyWasPressed", &SettingsPanel::PrivacyPolicyWasPressed);
    type.method("VersionNumberWasPressed", &SettingsPanel::VersionNumberWasPressed);
    type.method("zoomOut", &SettingsPanel::zoomOut);
    type.method("zoomIn", &SettingsPanel::zoomIn);
    type.method("clearSave", &SettingsPanel::clearSave);
    type.method("giveCrystals", &SettingsPanel::giveCrystals);
    type.method("giveStars", &SettingsPanel::giveStars);
    type.method("giveTickets", &SettingsPanel::giveTickets);
    type.method("unlockAllCharacters", &SettingsPanel::unlockAllCharacters);
    type.method("unlockAllLevels", &SettingsPanel::unlockAllLevels);
    type.method("sendAppsFlyerEvent", &SettingsPanel::sendAppsFlyerEvent);
    type.method("cloudLoginWasPressed", &SettingsPanel::cloudLoginWasPressed);
}

void SettingsPanel::onCreate() {
    // The figure is filled in only when a run exists at creation. Otherwise the text keeps what it
    // had until a zoom press goes through showVisibleRows.
    if (const TerrainMachine* field = terrain(); field && zoomsize) {
        zoomsize->showNumber(field->visibleSliceCount);
    }
    updateSoundUI();
    // From here on the development controls are hidden one by one, and the background is then cut
    // to the height that suits the panel without them.
    if (cloudLoginButton) {
        cloudLoginButton->setActive(false);
    }
    for (const engine::Ref<engine::Object>& button : cheatButtons) {
        if (button) {
            button->setActive(false);
        }
    }
    if (panelBackground) {
        // Only the height changes; the current width is read back and passed through.
        panelBackground->setSize({panelBackground->size().x, sizeOfPanelBackgroundInRelease});
    }
}

void SettingsPanel::panelWillMoveIn() {
    // Settings may have changed since the panel was last open, so the looks are read again before
    // it moves in. The id line is hidden as well, so that an id revealed during an earlier visit
    // does not greet the next one.
    updateSoundUI();
    if (playfabIdText) {
        playfabIdText->object().setActive(false);
    }
}

void SettingsPanel::updateSoundUI() {
    // Each pair is driven by its controller's current answer, so this can be called at any time
    // and as often as needed. Whatever changes a setting while the panel is open must call it
    // afterwards, or the switch keeps its old look.
    showLook(soundOn, soundOff, SoundController::isSoundOn());
    showLook(musicOn, musicOff, SoundController::isMusicOn());
    showLook(hapticOn, hapticOff, HapticsController::areHapticsEnabled());
}

// Buttons

void SettingsPanel::backButtonWasPressed() {
    PanelHelper::hide(resourcePath);
}

void SettingsPanel::languageButton() {
    PanelHelper::show(LanguagePanel::resourcePath);
}

void SettingsPanel::signInButton() {
    // Set before the panel is shown, so that the flag already holds while the panel opens.
    CloudLoginPanel::_cloudLoginSettings = true;
    PanelHelper::show(CloudLoginPanel::resourcePath);
}

void SettingsPanel::deleteAccountButton() {
    PanelHelper::show(DeleteAccountPanel::resourcePath);
}

void SettingsPanel::creditsButton() {
    PanelHelper::show(CreditsPanel::resourcePath);
}

void SettingsPanel::toggleSound() {
    // The change comes first and the refresh second; the other way round the switch would show the
    // setting as it was before the press.
    SoundController::toggleSound();
    updateSoundUI();
}

void SettingsPanel::toggleMusic() {
    SoundController::toggleMusic();
    updateSoundUI();
}

void SettingsPanel::toggleHaptic() {
    // Without a haptics controller the setting stays as it is, and the refresh below merely shows
    // the same look again.
    if (const auto haptics = HapticsController::instance()) {
        haptics->ToggleHaptics();
    }
    updateSoundUI();
}

void SettingsPanel::PrivacyPolicyWasPressed() {
    // The error panel appears only when opening the policy reports failure; on success this panel
    // stays as it is.
    if (!GDPRConsentManager::openPrivacyPolicy()) {
        GenericErrorPanel::showPanel("privacy_policy_unopened");
    }
}

void SettingsPanel::VersionNumberWasPressed() {
    if (!playfabIdText) {
        return;
    }
    engine::Object& line = playfabIdText->object();
    // The line's own active state serves as the toggle, so no separate flag can drift from what is
    // on screen. The text is built again on each reveal and therefore picks up a sign-in made in
    // between.
    if (line.isActive()) {
        line.setActive(false);
        return;
    }
    line.setActive(true);
    playfabIdText->showText(idLine());
}

// Development controls

void SettingsPanel::zoomOut() {
    if (TerrainMachine* field = terrain()) {
        // At 40 rows the sum is 41 and is cut back to 40. There is no lower bound here, so a count
        // of 5 becomes 6.
        showVisibleRows(std::min(field->visibleSliceCount + 1, mostVisibleRows));
    }
}

void SettingsPanel::zoomIn() {
    if (TerrainMachine* field = terrain()) {
        // At 10 rows the result would be 9 and is held at 10. A count of 5 gives 4 and is lifted
        // to 10, and one of 50 gives 49 and drops to 40.
        showVisibleRows(std::clamp(field->visibleSliceCount - 1, fewestVisibleRows, mostVisibleRows));
    }
}

void SettingsPanel::showVisibleRows(int rows) {
    // Call this only after checking that there is a terrain, as zoomOut and zoomIn do: the pointer
    // is dereferenced without a check. It does not limit `rows` either, so the caller must have
    // done so.
    TerrainMachine& field = *terrain();
    field.visibleSliceCount = rows;
    if (zoomsize) {
        zoomsize->showNumber(rows);
    }
    // Comes after the new count is stored, so that the sizes are not set up with the old one.
    field.setupSizes();
}

// The cheats below pass their own method name, which is how the log tells which was tried. No
// save, balance or unlock is touched.
void SettingsPanel::refuseCheat(std::string_view name) {
    ZDebug::LogError("[SettingsPanel] Player tried to use cheat '{}' in a release build", name);
}

void SettingsPanel::clearSave() {
    refuseCheat("clearSave");
}

void SettingsPanel::giveCrystals() {
    refuseCheat("giveCrystals");
}

void SettingsPanel::giveStars() {
    refuseCheat("giveStars");
}

void SettingsPanel::giveTickets() {
    refuseCheat("giveTickets");
}

void SettingsPanel::unlockAllCharacters() {
    refuseCheat("unlockAllCharacters");
}

void SettingsPanel::unlockAllLevels() {
    refuseCheat("unlockAllLevels");
}

void SettingsPanel::sendAppsFlyerEvent() {
    platform::Attribution& attribution = platform::attribution();
    // Read once, so that the logged result and the decision to send cannot disagree.
    const bool tracking = attribution.isTracking();
    engine::log::info("Checking if we can send AppsFlyer Event, Result = {}", text::flag(tracking));
    if (tracking) {
        attribution.logEvent({.name = "af_travel_booking", .fields = {{"test1", "hello"}, {"test2", "O_O"}}});
        engine::log::info("Sending AppsFlyer Travel Booking test event");
    }
}
