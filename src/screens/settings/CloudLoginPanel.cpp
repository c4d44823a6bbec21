/*
 * Drives the sign-in screen: which ways of signing in are offered, the e-mail form, and the
 * notices that report success or failure. panelWillMoveIn copies the static flag into
 * settingsVariant and sets up the buttons, and that copy decides about the back button and
 * "GameStart" until the panel leaves. The sign-in handlers show a spinner, hand a callback to the
 * backend and open one of two notices when it answers. The form and the notices are separate
 * windows, which backButtonWasPressed closes one at a time.
 */
#include "screens/settings/CloudLoginPanel.h"

#include "backend/PlayFabController.h"
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Dates.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "platform/Platform.h"
#include "platform/mail/MailAddress.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/hub/HubPanel.h"
#include "screens/panels/PanelHelper.h"
#include "services/age_gate/AgeGateController.h"

namespace {

/// The skip button waits this long after the panel comes, and after each accepted press.
constexpr platform::TimeSpan skipPause = platform::TimeSpan::fromSeconds(1);
// A player of exactly 13 is offered the e-mail form; the test is made in panelWillMoveIn.
constexpr int youngestWithEmail = 13;

/// A store's account is offered only on the device that its store serves: a desktop build has none.
bool storeIs(EnvironmentMarketplace store) {
    return platform::device().kind == platform::DeviceKind::Android &&
           EnvironmentController::marketplace() == store;
}

/// Enough of an address to tell which one was meant, as the log may be read by others.
std::string masked(const platform::MailAddress& address) {
    // A local part of "anna" is logged as "a…" before the domain; an empty one leaves just the
    // mark.
    return fmt::format("{}…@{}", address.localPart.substr(0, 1), address.domain);
}

// A reference that is not set is passed over, so a layout may leave out any object that goes
// through here.
void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

} // namespace

void CloudLoginPanel::describe(engine::Type<CloudLoginPanel>& type) {
    type.field("signInWithAppleButton", &CloudLoginPanel::signInWithAppleButton);
    type.field("signInWithGoogleButton", &CloudLoginPanel::signInWithGoogleButton);
    type.field("signInWithHuaweiButton", &CloudLoginPanel::signInWithHuaweiButton);
    type.field("signInWithEmailButton", &CloudLoginPanel::signInWithEmailButton);
    type.field("skipSignInButton", &CloudLoginPanel::skipSignInButton);
    type.field("backButton", &CloudLoginPanel::backButton);
    type.field("noSignInNote", &CloudLoginPanel::noSignInNote);
    type.field("emailLoginWindow", &CloudLoginPanel::emailLoginWindow);
    type.field("loginErrorWindow", &CloudLoginPanel::loginErrorWindow);
    type.field("loginSuccessWindow", &CloudLoginPanel::loginSuccessWindow);
    type.field("emailLoginEmailInput", &CloudLoginPanel::emailLoginEmailInput);
    type.field("emailLoginPasswordInput", &CloudLoginPanel::emailLoginPasswordInput);
    type.field("emailLoginErrorText", &CloudLoginPanel::emailLoginErrorText);
    type.field("emailLoginErrorTextLoc", &CloudLoginPanel::emailLoginErrorTextLoc);
    type.field("LoginErrorTextLoc", &CloudLoginPanel::LoginErrorTextLoc);
    type.field("cloudLoginDescTextLoc", &CloudLoginPanel::cloudLoginDescTextLoc);
    type.method("signInWithGooglePressed", &CloudLoginPanel::signInWithGooglePressed);
    type.method("signInWithApplePressed", &CloudLoginPanel::signInWithApplePressed);
    type.method("signInWithHuaweiPressed", &CloudLoginPanel::signInWithHuaweiPressed);
    type.method("signInWithEmailPressed", &CloudLoginPanel::signInWithEmailPressed);
    type.method("emailLoginPressed", &CloudLoginPanel::emailLoginPressed);
    type.method("emailRegisterPressed", &CloudLoginPanel::emailRegisterPressed);
    type.method("loginSuccessContinuePressed", &CloudLoginPanel::loginSuccessContinuePressed);
    type.method("backButtonWasPressed", &CloudLoginPanel::backButtonWasPressed);
    type.method("skipLoginWasPressed", &CloudLoginPanel::skipLoginWasPressed);
}

std::optional<std::string> CloudLoginPanel::lastDateShown() {
    platform::Preferences& preferences = platform::preferences();
    return preferences.has(lastDateShownKey) ? std::optional(preferences.getString(lastDateShownKey))
                                             : std::nullopt;
}

void CloudLoginPanel::setLastDateShown(std::string_view date) {
    platform::preferences().setString(lastDateShownKey, date);
}

void CloudLoginPanel::panelWillMoveIn() {
    // Copied before anything below reads it. The static flag has to be set before the panel moves
    // in, as a later change does not reach this showing.
    settingsVariant = _cloudLoginSettings;

    setShown(signInWithAppleButton, false);
    setShown(signInWithGoogleButton, storeIs(EnvironmentMarketplace::GooglePlay));
    setShown(signInWithHuaweiButton, storeIs(EnvironmentMarketplace::Huawei));
    // Younger players, and those whose age is unknown, are never offered it, also when an older player's
    // showing of this same panel was.
    setShown(signInWithEmailButton,
             AgeGateController::PlayerAge() >= youngestWithEmail && !storeIs(EnvironmentMarketplace::Huawei));
    // Reads the buttons back after they have been set, so a button that the layout lacks does not
    // count as a way to sign in.
    const bool anyWay = isShown(signInWithGoogleButton) || isShown(signInWithHuaweiButton) ||
                        isShown(signInWithAppleButton) || isShown(signInWithEmailButton);
    setShown(noSignInNote, !anyWay);

    hideFormAndNotices();
    setLastDateShown(text::formatDate(platform::clock().localNow(), lastDateShownFormat));
    // Starts the skip button's pause, so that a press within the first second has no effect.
    lastBackButtonPressTime = platform::clock().utcNow();
    setShown(skipSignInButton, !settingsVariant);
    // Depends on settingsVariant, so it comes after the copy above: hidden at the start of the
    // game, shown in the settings.
    showBackButtonAtRest(false);

    cloudLoginDescTextLoc->setLocalizationKey("cloud_login_description");
    LoginErrorTextLoc->setLocalizationKey("sign_in_error");
}

void CloudLoginPanel::panelWillMoveOut() {
    // Hangs on the panel's leaving and not on one button, so the skip button and the back button
    // need not post it themselves.
    if (!settingsVariant) {
        NotificationServer::postNotification("GameStart");
    }
    // Cleared after use, so the next showing is the start's variant unless the flag is set again.
    _cloudLoginSettings = false;
}

bool CloudLoginPanel::isShown(const engine::Ref<engine::Object>& window) {
    return window && window->isActiveSelf();
}

void CloudLoginPanel::hideFormAndNotices() {
    setShown(emailLoginWindow, false);
    setShown(loginErrorWindow, false);
    setShown(loginSuccessWindow, false);
}

void CloudLoginPanel::showError(const TextKey& key) {
    LoginErrorTextLoc->setLocalizationKey(key);
    setShown(loginErrorWindow, true);
}

void CloudLoginPanel::showFormError(const TextKey& key) {
    emailLoginErrorTextLoc->setLocalizationKey(key);
    setShown(emailLoginErrorText, true);
}

void CloudLoginPanel::signInWithGooglePressed() {
    signInWithPlatform(&PlayFabController::LogInWithGoogle);
}

void CloudLoginPanel::signInWithApplePressed() {
    signInWithPlatform(&PlayFabController::LogInWithApple);
}

void CloudLoginPanel::signInWithHuaweiPressed() {
    signInWithPlatform(&PlayFabController::LogInWithHuawei);
}

// The three platform handlers differ only in the backend method, which they pass as a member
// pointer and which is called on the instance found here.
void CloudLoginPanel::signInWithPlatform(Login login) {
    const auto backend = PlayFabController::instance();
    if (!backend) {
        showError("sign_in_error");
        return;
    }
    SpinnerPanel::showSpinner(true);
    // Shown in both variants from here on, so that the notice can be closed.
    setShown(backButton, true);
    hideFormAndNotices();
    ((*backend).*login)(whileAlive([this](bool success) {
        if (success) {
            setShown(loginSuccessWindow, true);
        } else {
            showError("sign_in_error");
        }
        SpinnerPanel::hideSpinner();
    }));
}

void CloudLoginPanel::signInWithEmailPressed() {
    setShown(backButton, true);
    // Neither the address nor the password of an earlier try is still there when the form opens.
    emailLoginEmailInput->setText("");
    emailLoginPasswordInput->setText("");
    setShown(emailLoginErrorText, false);
    setShown(emailLoginWindow, true);
}

bool CloudLoginPanel::checkEmailAndPasswordAreValid() {
    const std::optional<platform::MailAddress> address =
        platform::MailAddress::parse(emailLoginEmailInput->text());
    // The address is checked first, and the first fault ends the check, so the single error line
    // has one message to show.
    if (!address) {
        showFormError("email_invalid");
        return false;
    }
    ZDebug::Log("[CloudLoginPanel] checkEmailAndPasswordAreValid determined email '{}' to be valid",
                masked(*address));
    // Counts decoded characters, not bytes: five letters "é" take ten bytes but are refused as too
    // short.
    if (engine::decodeUtf8(emailLoginPasswordInput->text()).size() < shortestPassword) {
        showFormError("password_invalid");
        return false;
    }
    ZDebug::Log("[CloudLoginPanel] checkEmailAndPasswordAreValid determined password to be valid");
    return true;
}

// A failure while the backend cannot be reached says so, rather than blame the password.
void CloudLoginPanel::emailLoginPressed() {
    setShown(emailLoginErrorText, false);
    if (!checkEmailAndPasswordAreValid()) {
        return;
    }
    const auto backend = PlayFabController::instance();
    if (!backend) {
        showError("sign_in_error");
        return;
    }
    SpinnerPanel::showSpinner(true);
    // The fields are still read after this, so hiding the form must leave their text in place.
    hideFormAndNotices();
    backend->LogInWithEmail(
        emailLoginEmailInput->text(), emailLoginPasswordInput->text(), whileAlive([this](bool success) {
            if (success) {
                // After a success the back button goes away at the start of the game, but stays in
                // the settings.
                showBackButtonAtRest(false);
                setShown(loginSuccessWindow, true);
            } else {
                showError(platform::backend().isReachable() ? "verify_email_password" : "sign_in_error");
            }
            SpinnerPanel::hideSpinner();
        }));
}

void CloudLoginPanel::emailRegisterPressed() {
    setShown(emailLoginErrorText, false);
    if (!checkEmailAndPasswordAreValid()) {
        return;
    }
    const auto backend = PlayFabController::instance();
    if (!backend) {
        showError("sign_in_error");
        return;
    }
    SpinnerPanel::showSpinner(true);
    // The form stays behind the notice, so that a refused address can be corrected.
    backend->RegisterWithEmail(emailLoginEmailInput->text(), emailLoginPasswordInput->text(),
                               whileAlive([this](bool success) {
                                   SpinnerPanel::hideSpinner();
                                   if (success) {
                                       setShown(loginSuccessWindow, true);
                                   } else {
                                       showError("sign_in_error");
                                   }
                               }));
}

void CloudLoginPanel::loginSuccessContinuePressed() {
    PanelHelper::hide(resourcePath);
    NotificationServer::postNotification("GameStart");
    if (const auto backend = PlayFabController::instance()) {
        // The answer is only logged, and nothing waits for it; without a backend the check is left
        // out.
        backend->CallCheckPlayerInventoryForUpdatesFunction(
            [](bool /*success*/) { ZDebug::Log("[CloudLoginPanel] Character update check complete"); });
    }
}

// Closes the frontmost of the notices and the form, and only then the panel.
void CloudLoginPanel::backButtonWasPressed() {
    if (isShown(loginErrorWindow)) {
        setShown(loginErrorWindow, false);
        // A refused registration leaves the form open behind the notice, so the back button is
        // still needed to close it. A failed login has hidden the form, and at the start of the
        // game the button goes too.
        showBackButtonAtRest(isShown(emailLoginWindow));
    } else if (isShown(loginSuccessWindow)) {
        setShown(loginSuccessWindow, false);
        showBackButtonAtRest(false);
    } else if (isShown(emailLoginWindow)) {
        setShown(emailLoginWindow, false);
        showBackButtonAtRest(false);
    } else {
        PanelHelper::hide(resourcePath);
    }
}

// From the settings the back button is the only way out, so it is never taken away there.
void CloudLoginPanel::showBackButtonAtRest(bool needed) {
    setShown(backButton, needed || settingsVariant);
}

void CloudLoginPanel::skipLoginWasPressed() {
    const platform::DateTime now = platform::clock().utcNow();
    // A press after 0.4 seconds is ignored and one after a full second is accepted. An ignored
    // press leaves the stored time alone, so tapping on does not lengthen the wait.
    if (now - lastBackButtonPressTime < skipPause) {
        return;
    }
    lastBackButtonPressTime = now;
    HubPanel::clearToHub();
}
