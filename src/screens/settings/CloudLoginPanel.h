#pragma once

#include "platform/time/DateTime.h"
#include "presentation/ContentKey.h"
#include "screens/panels/PanelScreen.h"

#include <optional>

namespace engine {
class TextField;
} // namespace engine
class LocalizedTextContainer;
class PlayFabController;

/// Signs the player in to the backend with an e-mail address and a password, or a store's account where the
/// build has one, so that progress follows the account to wherever it signs in.
///
/// It comes in two variants. From the settings it has a back button; at the start of the game it has a
/// skip button that leads to the camp, and leaving it starts the game with "GameStart".
class CloudLoginPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/CloudLoginPanel";
    static constexpr std::array panelGroup{resourcePath};

    static constexpr std::string_view lastDateShownKey = "CLP_LDS";
    static constexpr std::string_view lastDateShownFormat = "yyyy-MM-dd";
    /// Passwords are taken from this length on, and the service takes at most 100 characters.
    static constexpr std::size_t shortestPassword = 6;

    /// True shows the panel with a back button instead of the start's skip button, for the next showing only.
    static inline bool _cloudLoginSettings = false;

    static void describe(engine::Type<CloudLoginPanel>& type);

    /// Whether the first screen leaves the start of the game to this panel. It does not: the game starts on
    /// the map, and the panel is reached from the settings.
    static bool shouldShowCloudLoginAtBoot() { return false; }
    /// The settings screen shows the panel itself, with `_cloudLoginSettings` set.
    static void showCloudLoginFromSettings() {}
    /// The local day on which the panel was last shown, as "yyyy-MM-dd"; nothing before the first showing.
    static std::optional<std::string> lastDateShown();
    static void setLastDateShown(std::string_view date);

    void panelWillMoveIn() override;
    void panelWillMoveOut() override;

    void signInWithGooglePressed();
    void signInWithApplePressed();
    void signInWithHuaweiPressed();
    void signInWithEmailPressed();
    void emailLoginPressed();
    void emailRegisterPressed();
    void loginSuccessContinuePressed();
    void backButtonWasPressed();
    void skipLoginWasPressed();

    /// Shows the form's error line and answers false when the address or the password cannot be sent.
    bool checkEmailAndPasswordAreValid();

private:
    using Login = void (PlayFabController::*)(std::function<void(bool)>);

    void signInWithPlatform(Login login);
    void showError(const TextKey& key);
    void showFormError(const TextKey& key);
    void hideFormAndNotices();
    void showBackButtonAtRest(bool needed);
    static bool isShown(const engine::Ref<engine::Object>& window);

    engine::Ref<engine::Object> signInWithAppleButton;
    engine::Ref<engine::Object> signInWithGoogleButton;
    engine::Ref<engine::Object> signInWithHuaweiButton;
    engine::Ref<engine::Object> signInWithEmailButton;
    engine::Ref<engine::Object> skipSignInButton;
    engine::Ref<engine::Object> backButton;
    /// Shown in the list when no way of signing in is on offer there.
    engine::Ref<engine::Object> noSignInNote;

    engine::Ref<engine::Object> emailLoginWindow;
    engine::Ref<engine::Object> loginErrorWindow;
    engine::Ref<engine::Object> loginSuccessWindow;

    engine::Ref<engine::TextField> emailLoginEmailInput;
    engine::Ref<engine::TextField> emailLoginPasswordInput;
    engine::Ref<engine::Object> emailLoginErrorText;
    engine::Ref<LocalizedTextContainer> emailLoginErrorTextLoc;
    engine::Ref<LocalizedTextContainer> LoginErrorTextLoc;
    engine::Ref<LocalizedTextContainer> cloudLoginDescTextLoc;

    platform::DateTime lastBackButtonPressTime = platform::DateTime::min();
    /// Taken from `_cloudLoginSettings` as the panel moves in.
    bool settingsVariant = false;
};
