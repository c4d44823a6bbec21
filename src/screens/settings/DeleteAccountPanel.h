#pragma once

#include "screens/panels/PanelScreen.h"

#include <optional>

namespace engine {
class Button;
class CanvasGroup;
class Toggle;
} // namespace engine
class LocalizedTextContainer;

/// Deletes the player's account on the backend once the player has confirmed it, wipes every record of the
/// player on this computer, counts a minute down and then lets the player quit.
///
/// Three steps, each a child: the explanation with its confirmation, the countdown, and the end. A failure
/// keeps the first step, with a notice over it.
class DeleteAccountPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/DeleteAccountPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<DeleteAccountPanel>& type);

    /// Removes the player's progress, settings and credentials from this computer: the saves with all their
    /// older copies, the preferences with their copies, the credentials, the consent answer and the analytics
    /// files. `everything` also resets the levels and removes the platform's saved game.
    static void wipeLocalRecords(bool everything);

    void panelWillMoveIn() override;

    /// The confirm button can be pressed exactly when `active`, and is faded otherwise.
    void confirmButtonSetActive(bool active);
    void confirmationToggleValueChange(bool isOn);
    void confirmPressed();
    void backButtonWasPressed();
    void exitPressed();

    /// Whole seconds left, or nothing before the countdown has begun.
    std::optional<int> secondsLeft() const;

private:
    void onFrame() override;

    void accountWasDeleted();
    void showCountdown(int seconds);

    engine::Ref<engine::Object> screen1Parent;
    engine::Ref<engine::Toggle> confirmationToggle;
    engine::Ref<LocalizedTextContainer> descText1;
    engine::Ref<engine::Button> confirmButton;
    /// The confirm button's look, faded as a whole.
    engine::Ref<engine::CanvasGroup> confirmButtonLook;
    float confirmButtonAlphaWhenDisabled = 0.1f;

    engine::Ref<engine::Object> screen2Parent;
    engine::Ref<LocalizedTextContainer> countdownText;
    float countdownTime = 60;

    engine::Ref<engine::Object> screen3Parent;
    engine::Ref<LocalizedTextContainer> descText3;

    engine::Ref<engine::Object> deleteErrorWindow;

    /// Game seconds, which stand still while the time scale is 0.
    std::optional<double> countdownStartTime;
    int shownSeconds = -1;
    /// Between the confirmation and the backend's answer.
    bool deleting = false;
};
