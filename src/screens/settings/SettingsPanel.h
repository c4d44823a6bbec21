#pragma once

#include "screens/panels/PanelScreen.h"

namespace engine {
class Rect;
} // namespace engine
class LocalizedTextContainer;

/// The player's settings over whatever is on screen: sound effects, music and vibration, the language, the
/// account, the credits and the privacy policy. A tap on the version line shows the player's id.
///
/// It also holds a few development controls, which stay hidden.
class SettingsPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/SettingsPanel";
    static constexpr std::array panelGroup{resourcePath};

    /// The rows of the terrain that a zoom may show.
    static constexpr int fewestVisibleRows = 10;
    static constexpr int mostVisibleRows = 40;

    static void describe(engine::Type<SettingsPanel>& type);

    void panelWillMoveIn() override;

    /// Shows exactly one look of each switch, the one that matches its setting.
    void updateSoundUI();

    void backButtonWasPressed();
    void languageButton();
    void signInButton();
    void deleteAccountButton();
    void creditsButton();
    void toggleSound();
    void toggleMusic();
    void toggleHaptic();
    void PrivacyPolicyWasPressed();
    /// Shows the id line, rebuilt, or hides it when it is shown.
    void VersionNumberWasPressed();

    /// One visible row more, up to `mostVisibleRows`. A count below the fewest is left below it.
    void zoomOut();
    /// One visible row fewer, down to `fewestVisibleRows`, which also lifts a lower count.
    void zoomIn();

    // Development cheats: in this build each only logs an error.
    void clearSave();
    void giveCrystals();
    void giveStars();
    void giveTickets();
    void unlockAllCharacters();
    void unlockAllLevels();
    /// Sends a test event to the install-attribution service, when it tracks.
    void sendAppsFlyerEvent();
    /// The older way to the sign-in, whose button stays hidden: `signInButton` replaced it.
    void cloudLoginWasPressed() {}

private:
    void onCreate() override;

    void showVisibleRows(int rows);
    static void refuseCheat(std::string_view name);

    engine::Ref<engine::Rect> panelBackground;
    engine::Ref<LocalizedTextContainer> zoomsize;
    engine::Ref<engine::Object> soundOn;
    engine::Ref<engine::Object> soundOff;
    engine::Ref<engine::Object> musicOn;
    engine::Ref<engine::Object> musicOff;
    engine::Ref<engine::Object> hapticOn;
    engine::Ref<engine::Object> hapticOff;
    /// Entries may be empty.
    std::vector<engine::Ref<engine::Object>> cheatButtons;
    /// In canvas units.
    float sizeOfPanelBackgroundInRelease = 1350;
    engine::Ref<engine::Object> cloudLoginButton;
    engine::Ref<LocalizedTextContainer> playfabIdText;
};
