/*
 * Logs the player in to the backend and brings the local state in line with the account.
 * PerformLogin waits out the connection delay, AutomaticLogin picks the method used last, and the
 * device and Google logins go through sendLogin to OnLogInSuccess, which applies the reply and
 * calls the completion. For a login begun by PerformLogin that completion leads to onLogInReport,
 * which ends the attempt or arranges the next: a timed retry, a wait for the network, an error
 * panel or a fall back to the anonymous login. Replies arrive later, so the callbacks own copies
 * of what they need.
 */
#include "backend/PlayFabController.h"

#include "backend/SocialWrapper.h"
#include "core/config/EnvironmentController.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "engine/base/Random.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementController.h"
#include "progression/wallet/WealthController.h"
#include "screens/dialogs/BootErrorPanel.h"
#include "state/store/GameStateController.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace {

using platform::BackendCall;
using platform::BackendReply;
using platform::Json;
using LogInType = PlayFabController::LogInType;

// These keys name values kept on the device between starts, so a renamed key no longer finds what
// was stored. The email's custom id is read from secure storage, the email and the login type from
// the plain preferences.
constexpr std::string_view lastUsedLogInTypeKey = "PFC_LULIT";
constexpr std::string_view newAccountKey = "PFC_WDV";
constexpr std::string_view emailKey = "PFC_E";
constexpr std::string_view emailCustomIdKey = "PFC_ECI";
constexpr std::string_view googleStore = "google";
/// Rejected names are drawn again, but not for ever.
constexpr int displayNameTries = 5;

// One of these 15 names is followed by five digits, which gives 15 x 100000 = 1500000 possible
// display names.
constexpr std::string_view displayNameOptions[] = {"Anvel",  "Brisa", "Corun",  "Delvi", "Eskin",
                                                   "Fenra",  "Gilo",  "Hesper", "Ivon",  "Jessa",
                                                   "Korbin", "Lumi",  "Nerro",  "Oswin", "Pella"};

// Indexed by the numeric value of LogInType, so the order here must follow the enum's.
constexpr std::string_view logInTypeNames[] = {"Anonymous", "Apple", "Google", "Facebook", "Email", "Huawei"};

void fail(const PlayFabController::Completion& completion) {
    if (completion) {
        completion(false);
    }
}

/// Links this device to the player by force, taking it from any other, then calls `logInAgain`.
void linkDeviceThenLogIn(engine::Action logInAgain, PlayFabController::Completion completion) {
    // The completion is called here only when linking fails. After a success logInAgain takes over
    // and has to report the result itself, so the caller hears one answer either way.
    platform::backend().send(
        {BackendCall::LinkDevice, Json::object({{"deviceId", platform::deviceId()}, {"force", true}})},
        [logInAgain = std::move(logInAgain), completion = std::move(completion)](const BackendReply& linked) {
            if (!linked.succeeded()) {
                ZDebug::LogError("[PlayFabController] Logging in with Google failed. Got error:\n{}",
                                 linked.error->report());
                fail(completion);
                return;
            }
            logInAgain();
        });
}

std::string_view nameOf(LogInType type) {
    // There is no range check, so the type has to be a real enumerator, as LastUsedLogInType makes
    // sure for a stored one.
    return logInTypeNames[static_cast<int>(type)];
}

Json loginArguments(Json arguments) {
    return arguments;
}

} // namespace

PlayFabController::LogInType PlayFabController::LastUsedLogInType() {
    // A device with nothing stored reads 0, which stands for Anonymous, so a first start needs no
    // case of its own.
    const int stored = platform::preferences().getInt(lastUsedLogInTypeKey, 0);
    // Checked before the cast: a stored 9, say, would read past the end of logInTypeNames and
    // match no case in AutomaticLogin, whose completion would then not be called. Writing 0 back
    // keeps the error from coming up again at each read.
    if (stored < 0 || stored > static_cast<int>(LogInType::Huawei)) {
        ZDebug::LogError(
            "[PlayFabController] LastUsedLogInType found the invalid value '{}'. Going to fallback "
            "to 'Anonymous'.",
            stored);
        platform::preferences().setInt(lastUsedLogInTypeKey, 0);
        return LogInType::Anonymous;
    }
    return static_cast<LogInType>(stored);
}

void PlayFabController::SetLastUsedLogInType(LogInType type) {
    platform::preferences().setInt(lastUsedLogInTypeKey, static_cast<int>(type));
}

void PlayFabController::PerformLogin(Completion completion) {
    // A call made during a running login is dropped together with its completion. The flag is set
    // by AutomaticLogin, so a call made while the delay still runs gets past this check and
    // replaces the waiting login below.
    if (loginInProgress) {
        ZDebug::Log("[PlayfabController] Login already in progress, skipping.");
        return;
    }
    // Results go to onLogInReport first, not to the caller. The caller's completion therefore runs
    // with true once some attempt succeeds; failures lead to another attempt, to the error panel
    // or to waiting, and are not passed on.
    const Completion handler =
        whileAlive([this, completion](bool success) { onLogInReport(success, completion); });
    delayedLogin.kill();
    delayedLogin = PLSR::DoIn(static_cast<float>(connectionDelay()),
                              whileAlive([this, handler] { AutomaticLogin(handler); }))
                       .ownedBy(*this);
    // With a delay, the message "SkipFakeWaiting" can start the login early. The timer is killed
    // first, or it would start a second login when it ran out.
    if (connectionDelay() > 0) {
        PLSR::Listener("SkipFakeWaiting", whileAlive([this, handler] {
                           delayedLogin.kill();
                           AutomaticLogin(handler);
                       }),
                       true, *this);
    }
}

// Takes the result of each attempt and chooses what follows. Success ends the matter. Otherwise
// the choice depends on what can be reached: network but no backend gives a timed retry, both give
// the error panel or the anonymous login, and no network gives a wait until it returns.
void PlayFabController::onLogInReport(bool success, Completion completion) {
    loginInProgress = false;
    if (success) {
        // The next failure starts again from the shortest delay, and a retry still waiting must
        // not log in a second time.
        loginRetries = 0;
        LoginRetryer.kill();
        if (completion) {
            completion(true);
        }
        return;
    }
    // Wraps the caller's completion afresh for the next attempt, whose result, `again`, comes back
    // to this method.
    const Completion handler =
        whileAlive([this, completion](bool again) { onLogInReport(again, completion); });
    // The device is online but the backend gave no answer: it is tried again, ever less often, until it does.
    if (platform::reachability().isReachable() && !platform::backend().isReachable()) {
        retryLoginLater(handler);
        return;
    }
    if (platform::reachability().isReachable()) {
        // The anonymous login has nothing simpler to fall back to, so the player is asked to try
        // again and no timer is started.
        if (LastUsedLogInType() == LogInType::Anonymous) {
            BootErrorPanel::showPanel("boot_error_generic",
                                      whileAlive([this, handler] { AutomaticLogin(handler); }));
            return;
        }
        ZDebug::LogError(
            "[PlayFabController] Bootstrap failed to log in with LogInType '{}'. Going to fallback "
            "to 'Anonymous' as a last ditch effort.",
            nameOf(LastUsedLogInType()));
        // Stored before the attempt, so that if the anonymous login fails as well, the next report
        // ends at the panel above and does not come through here once more.
        SetLastUsedLogInType(LogInType::Anonymous);
        LogInAnonymous(handler);
        return;
    }
    // One waiting retry is enough; a second would log in twice when the network comes back.
    if (LoginRetryer.isActive()) {
        return;
    }
    LoginRetryer = PLSR::DoWhen([] { return platform::reachability().isReachable(); },
                                whileAlive([this, handler] { AutomaticLogin(handler); }))
                       .ownedBy(*this);
}

// While the boot screen shows, its error panel says so and offers a retry; later the controls that need the
// backend stay faded. Either way the login is tried again by itself.
void PlayFabController::retryLoginLater(const Completion& handler) {
    // A retry that is already waiting keeps its delay, and the counter does not move.
    if (LoginRetryer.isActive()) {
        return;
    }
    // The delay doubles with each retry: the first wait is firstLoginRetrySeconds, the fourth is 8
    // times that, up to longestLoginRetrySeconds. The inner min stops the factor at 1 << 8 = 256,
    // because the counter goes on growing and a shift by 32 or more would be undefined for a
    // 32-bit int.
    const float delay = std::min(firstLoginRetrySeconds * static_cast<float>(1 << std::min(loginRetries, 8)),
                                 longestLoginRetrySeconds);
    ++loginRetries;
    ZDebug::LogWarning("[PlayFabController] The backend is out of reach; logging in again in {} seconds",
                       delay);
    if (BootErrorPanel::canShow()) {
        BootErrorPanel::showPanel("boot_error_generic", whileAlive([this, handler] {
                                      // The player's tap replaces the timer, so only one of the
                                      // two starts a login.
                                      LoginRetryer.kill();
                                      AutomaticLogin(handler);
                                  }));
    }
    LoginRetryer = PLSR::DoIn(delay, whileAlive([this, handler] {
                                  // The login starts by itself now, so the panel that offered it
                                  // is taken down first.
                                  if (BootErrorPanel::canShow()) {
                                      BootErrorPanel::hidePanel(true);
                                  }
                                  AutomaticLogin(handler);
                              }))
                       .ownedBy(*this);
}

void PlayFabController::AutomaticLogin(Completion onLogInCompletion) {
    // The delay is used up by the first attempt; a later PerformLogin does not wait again.
    SetConnectionDelay(0);
    loginInProgress = true;
    // Each case hands the completion on exactly once. The Apple, Facebook and Huawei methods fail
    // at once in this build; when the backend can be reached, onLogInReport answers that by
    // switching to Anonymous.
    switch (LastUsedLogInType()) {
    case LogInType::Anonymous:
        LogInAnonymous(std::move(onLogInCompletion));
        break;
    case LogInType::Apple:
        LogInWithAppleQuick(std::move(onLogInCompletion));
        break;
    case LogInType::Google:
        LogInWithGoogle(std::move(onLogInCompletion));
        break;
    case LogInType::Facebook:
        LogInWithFacebook(std::move(onLogInCompletion));
        break;
    case LogInType::Email: {
        const std::string email = platform::preferences().getString(emailKey);
        const std::string customId = platform::secureStorage().get(emailCustomIdKey).value_or("");
        // Both parts are needed to log in by email. If one is missing the stored type stays Email
        // for now, and sendLogin overwrites it with Anonymous once the anonymous login has
        // succeeded.
        if (!email.empty() && !customId.empty()) {
            LogInWithEmailCustomId(email, customId, std::move(onLogInCompletion));
        } else {
            ZDebug::LogError(
                "[PlayFabController] AutomaticLogin found a last used log in type of 'Email' but "
                "found no previously saved email custom Id somehow. Going to fallback to "
                "'Anonymous'.");
            LogInAnonymous(std::move(onLogInCompletion));
        }
        break;
    }
    case LogInType::Huawei:
        LogInWithHuaweiQuick(std::move(onLogInCompletion));
        break;
    }
}

// The shared path of the device and store logins. On success the type is stored before
// OnLogInSuccess runs, so the next start repeats the method that worked; a failure leaves the
// stored type alone and reports false.
void PlayFabController::sendLogin(BackendCall call, Json arguments, std::string_view success,
                                  std::string_view failure, LogInType type, Completion completion) {
    platform::backend().send({call, loginArguments(std::move(arguments))},
                             whileAlive([this, success = std::string(success), failure = std::string(failure),
                                         type, completion](const BackendReply& reply) {
                                 if (!reply.succeeded()) {
                                     ZDebug::LogError("{}{}", failure, reply.error->report());
                                     if (completion) {
                                         completion(false);
                                     }
                                     return;
                                 }
                                 ZDebug::Log("{}", success);
                                 LogIDs();
                                 SetLastUsedLogInType(type);
                                 // The result is lent for the length of this call only, so
                                 // OnLogInSuccess must not keep the pointer for its later
                                 // callbacks.
                                 OnLogInSuccess(&reply.result, completion);
                             }));
}

void PlayFabController::LogInAnonymous(Completion completion) {
    // The device's id is the whole identity here. With createAccount set, a device the backend
    // does not know gets a new account instead of an error.
    sendLogin(BackendCall::LoginWithDevice,
              Json::object({{"deviceId", platform::deviceId()}, {"createAccount", true}}),
              "[PlayFabController] Logged in anonymously with Android device ID",
              "[PlayFabController] Logging in anonymously with Android device ID failed. Got error:\n",
              LogInType::Anonymous, std::move(completion));
}

// A player already signed in to the games service goes straight on; otherwise sign-in is asked for
// first, and a refusal is reported as a failed login.
void PlayFabController::LogInWithGoogle(Completion completion) {
    if (SocialWrapper::localUser::authenticated()) {
        LogInWithGoogleAuthenticated(std::move(completion));
        return;
    }
    SocialWrapper::localUser::Authenticate(
        std::function<void(bool)>(whileAlive([this, completion](bool signedIn) {
            if (signedIn) {
                LogInWithGoogleAuthenticated(completion);
                return;
            }
            ZDebug::LogError(
                "[PlayFabController] Logging in with Google failed. Failed to authenticate with GPGS");
            if (completion) {
                completion(false);
            }
        })));
}

void PlayFabController::LogInWithGoogleAuthenticated(Completion completion) {
    const std::string code = platform::gamesService().serverAuthCode(false);
    if (code.empty()) {
        ZDebug::LogError(
            "[PlayFabController] LogInWithGoogleAuthenticated got a null or empty server auth code. "
            "LogInWithGoogleAuthenticated should not have been called in this case but somehow was.");
        fail(completion);
        return;
    }
    // With a player already logged in, Google is linked to that account, so the progress made so
    // far stays with it. Only without one does the code below log in directly, creating an account
    // if need be.
    if (IsLoggedIn()) {
        linkGoogle(code, std::move(completion));
        return;
    }
    ZDebug::Log("[PlayFabController] Logging in with new Google account");
    sendLogin(BackendCall::LoginWithStore,
              Json::object({{"store", googleStore}, {"token", code}, {"createAccount", true}}),
              "[PlayFabController] Logged in with Google",
              "[PlayFabController] Logging in with Google failed. Got error:\n", LogInType::Google,
              std::move(completion));
}

// Links Google to the current player and then logs in through Google, so that the session and the
// stored login type are Google's from then on.
void PlayFabController::linkGoogle(std::string_view code, Completion completion) {
    // The code given to LinkStore has been spent by then, since an auth code is good for one use,
    // so the new login fetches another.
    const engine::Action logInAgain =
        whileAlive([this, completion] { logInWithFreshGoogleCode(completion); });
    platform::backend().send(
        {BackendCall::LinkStore, Json::object({{"store", googleStore}, {"token", code}})},
        whileAlive([logInAgain, completion](const BackendReply& reply) {
            if (reply.succeeded()) {
                ZDebug::Log("[PlayFabController] Linking Google");
                logInAgain();
                return;
            }
            ZDebug::LogError("[PlayFabController] Linking with Google failed. Got error:\n{}",
                             reply.error->report());
            using Code = platform::BackendErrorCode;
            // These two errors still leave a way on: the device is tied to the current player and
            // the login through Google is tried with a fresh code. If the Google account belongs
            // to another player, that login ends in the other player's account. Other errors are
            // reported as failure.
            if (reply.error->code == Code::LinkAlreadyClaimed ||
                reply.error->code == Code::InvalidStoreToken) {
                linkDeviceThenLogIn(logInAgain, completion);
            } else {
                fail(completion);
            }
        }));
}

void PlayFabController::logInWithFreshGoogleCode(const Completion& completion) {
    const std::string again = platform::gamesService().serverAuthCode(true);
    if (again.empty()) {
        ZDebug::LogError("[PlayFabController] Failed to get another server auth code");
        fail(completion);
        return;
    }
    ZDebug::Log("[PlayFabController] Got another server auth code");
    // Unlike the first Google login, this one does not create an account: a Google account without
    // a player is an error here.
    sendLogin(BackendCall::LoginWithStore,
              Json::object({{"store", googleStore}, {"token", again}, {"createAccount", false}}),
              "[PlayFabController] Logged in with Google (1)",
              "[PlayFabController] Logging in with Google failed. Got error:\n", LogInType::Google,
              completion);
}

// Logs in with an email's custom id, or keeps the current session when it already belongs to that
// email. The completion receives false for empty input, for missing account info and for a refused
// login.
void PlayFabController::LogInWithEmailCustomId(std::string_view email, std::string_view emailCustomId,
                                               Completion completion) {
    if (email.empty() || emailCustomId.empty()) {
        ZDebug::LogError(
            "[PlayFabController] LogInWithEmailCustomId was passed a null or empty value for either "
            "email or emailCustomId");
        if (completion) {
            completion(false);
        }
        return;
    }
    // Kept as one action because two paths below need it. It does not use sendLogin, since a
    // success has to reach OnEmailLogInSuccess along with the email and the custom id.
    const engine::Action logIn =
        whileAlive([this, email = std::string(email), customId = std::string(emailCustomId), completion] {
            platform::backend().send(
                {BackendCall::LoginWithCustomId,
                 Json::object({{"customId", customId}, {"createAccount", false}})},
                whileAlive([this, email, customId, completion](const BackendReply& reply) {
                    if (!reply.succeeded()) {
                        ZDebug::LogError(
                            "[PlayFabController] Logging in with email/custom Id failed. Got error:\n{}",
                            reply.error->report());
                        if (completion) {
                            completion(false);
                        }
                        return;
                    }
                    LogIDs();
                    OnEmailLogInSuccess(&reply.result, email, customId, completion);
                }));
        });
    // Without a ready session there is no account to compare with, so the login is sent directly.
    if (!PlayfabIsVeryReady()) {
        logIn();
        return;
    }
    GetCurrentUsersAccountInfo(
        whileAlive([this, email = std::string(email), customId = std::string(emailCustomId), completion,
                    logIn](const std::optional<AccountInfo>& info) {
            if (!info) {
                if (completion) {
                    completion(false);
                }
            } else if (info->email == email) {
                // The current account already carries this email, so nothing is sent and there is
                // no login reply to pass on, hence the null pointer.
                OnEmailLogInSuccess(nullptr, email, customId, completion);
            } else {
                // Both branches differ only in the warning; a missing email and a different one
                // lead to the same login below.
                if (info->email.empty()) {
                    ZDebug::LogWarning(
                        "[PlayFabController] Current anonymous account doesn't have an email attached, "
                        "trying to log into another account");
                } else {
                    ZDebug::LogWarning(
                        "[PlayFabController] Current anonymous account already registered with email "
                        "{}, trying to log into another account",
                        info->email);
                }
                logIn();
            }
        }));
}

// Fails before it returns, so the completion runs inside this call. This is the variant
// AutomaticLogin uses for a stored Apple type.
void PlayFabController::LogInWithAppleQuick(Completion completion) {
    ZDebug::LogError(
        "[PlayFabController] LogInWithAppleQuick was called in a build where Apple sign-in cannot "
        "be used");
    if (completion) {
        completion(false);
    }
}

void PlayFabController::LogInWithApple(Completion completion) {
    ZDebug::LogError(
        "[PlayFabController] LogInWithApple was called in a build where Apple sign-in cannot be used");
    if (completion) {
        completion(false);
    }
}

// Reports failure at once, so a stored Facebook type ends in the same fallback as the Apple one.
void PlayFabController::LogInWithFacebook(Completion completion) {
    ZDebug::LogError("[PlayFabController] LogInWithFacebook method has not yet been implemented");
    if (completion) {
        completion(false);
    }
}

// Called by AutomaticLogin for a stored Huawei type; LogInWithHuawei below gives the same answer
// but is not used by it.
void PlayFabController::LogInWithHuaweiQuick(Completion completion) {
    ZDebug::LogError(
        "[PlayFabController] LogInWithHuaweiQuick method was called in a build that doesn't support "
        "Huawei accounts");
    if (completion) {
        completion(false);
    }
}

void PlayFabController::LogInWithHuawei(Completion completion) {
    ZDebug::LogError(
        "[PlayFabController] LogInWithHuawei method was called in a build that doesn't support Huawei "
        "accounts");
    if (completion) {
        completion(false);
    }
}

// Brings the local state in line with the account after a login. loginData may be null, in which
// case the steps that read the reply are skipped, while the tutorial check, the display name, the
// push registration and the completion still follow.
void PlayFabController::OnLogInSuccess(const Json* loginData, Completion completion) {
    // Sent before the reply is applied below, so a listener should not count on balances or
    // inventory being up to date yet.
    PLSR::Send("PlayfabConnected");
    if (loginData) {
        if ((*loginData)["newlyCreated"].boolOr(false)) {
            const std::string id = (*loginData)["playerId"].stringOr();
            ZDebug::LogBlue("[PlayfabController] Created a new account with Playfab ID: {}", id);
            GameStateController::setPlayerStringForKey(GameStateController::PlayfabMasterIdKey, id);
            if (const auto state = GameStateController::instance()) {
                state->newPlayfabAccountID = id;
                state->playfabAccountNewlyCreated = true;
            }
            platform::preferences().setInt(newAccountKey, 1);
            if (const auto wallet = WealthController::instance()) {
                // Has to come before applyLoginData, which brings in the new account's balances.
                wallet->forgetSettledBalances();
            }
            updateUserData("cloudAchievementSyncEnabled", "True");
            if (const auto achievements = AchievementController::instance()) {
                achievements->StartAddingFirstAchievementsToCloud();
            }
        } else {
            ZDebug::Log("logging in and not newly created");
            // For an account that existed before, the inventory in the reply tells whether its
            // achievements are there already; if so, the flag is set locally and nothing is sent.
            if (CloudhasAchievementsInitialised((*loginData)["info"]["inventory"])) {
                cloudAchievementSyncEnabled = "True";
            }
        }
    }
    ZDebug::Log("[Playfab Controller] PlayFabController.instance.cloudAchievementSyncEnabled: {}",
                text::toLower(cloudAchievementSyncEnabled));
    if (loginData) {
        applyLoginData(*loginData);
    }
    // Follows applyLoginData, which takes over the account's TutorialRailroadComplete entry, so
    // that the tutorial is judged by this login's data.
    checkTutorialInCloud();
    // The login has succeeded whatever becomes of the name, and its completion runs once, below.
    GetCurrentUsersAccountInfo(whileAlive([this](const std::optional<AccountInfo>& info) {
        // Only an account known to have no name gets a random one. A failed lookup changes
        // nothing, and the next login checks again.
        if (info && info->displayName.empty()) {
            setRandomDisplayName({}, displayNameTries);
        }
    }));
    RegisterForAndroidPushNotifications();
    // The tutorials' own check answers at once: the service has no state to wait for.
    if (completion) {
        completion(true);
    }
}

// Applies the parts of the login reply one by one. Each part may be missing and is then logged and
// skipped, so the others still take effect; without "info" nothing is applied, though the login
// still counts as successful.
void PlayFabController::applyLoginData(const Json& loginData) {
    const Json* info = loginData.find("info");
    if (!info || !info->asObject()) {
        ZDebug::LogError("[PlayFabController] OnLogInSuccess got a null loginData.InfoResultPayload");
        return;
    }
    if (const Json* titleData = info->find("titleData"); titleData && titleData->asObject()) {
        for (const std::string_view key : {"DailyLevel", "RemoteConfigUpdateTimes"}) {
            const Json* value = titleData->find(key);
            // A missing key does not end the loop: without "DailyLevel" the remote config times
            // are still looked at.
            if (!value) {
                ZDebug::LogError(
                    "[PlayFabController] OnLogInSuccess failed to find an entry for key '{}' within "
                    "loginData.InfoResultPayload.TitleData",
                    key);
            } else if (key == "DailyLevel") {
                SetDailyLevelDataCache(value->stringOr());
            } else {
                CheckRemoteConfigUpdateTimes(value->stringOr());
            }
        }
    } else {
        ZDebug::Log("[PlayFabController] OnLogInSuccess got a null loginData.InfoResultPayload.TitleData");
    }
    if (const Json* userData = info->find("userData"); userData && userData->asObject()) {
        // The pointer is null when the account has no such entry, and it is handed on like that,
        // so the called method has to cope with null.
        CheckIsChildUserData(userData->find("IsChild"));
        // Without this entry the value from an earlier login stays as it is.
        if (const Json* tutorial = userData->find("TutorialRailroadComplete")) {
            cloudTutorialRailroadCompleteData = tutorial->stringOr();
        }
    } else {
        ZDebug::Log("[PlayFabController] OnLogInSuccess got a null loginData.InfoResultPayload.UserData");
    }
    if (const Json* balances = info->find("virtualCurrency")) {
        UpdateLocalCurrencyFromInventory(*balances, ChangeSource::Unknown, "Boot");
    } else {
        ZDebug::Log(
            "[PlayFabController] OnLogInSuccess got a null loginData.InfoResultPayload.UserVirtualCurrency");
    }
    if (const Json* inventory = info->find("inventory")) {
        // The default options switch on all four classes: characters, levels, achievements and
        // narratives.
        SyncDownwardFromInventory(*inventory, SyncDownOptions::Default);
    } else {
        ZDebug::Log(
            "[PlayFabController] OnLogInSuccess got a null loginData.InfoResultPayload.UserInventory");
    }
}

// Compares the tutorial's state here and in the cloud. Finished in both needs nothing; finished
// only in the cloud is announced to the game; finished only here is written to the account;
// finished in neither starts the account's tutorial over, unless that was done already.
void PlayFabController::checkTutorialInCloud() {
    if (FTUECompletedInCloud()) {
        if (!TutorialController::FTUEComplete()) {
            PLSR::Send("PlayFabConnectedAndFoundFTUEFinished",
                       {EnvironmentController::stringForKey("tutorialIdForRailroadComplete")});
        }
    } else if (TutorialController::FTUEComplete()) {
        updateUserData("TutorialRailroadComplete", "True");
    } else if (!tutorialRestartedInCloud) {
        restartTutorialInCloud();
    }
}

// The flag is set before the call is sent, not when it succeeds, so a later login in the same run
// does not start the tutorial over again, even if this call fails.
void PlayFabController::restartTutorialInCloud() {
    // Each start of the app begins the tutorial afresh here, so the account does too, once a start: what the
    // last try earned and bought would otherwise be paid and sold again on top of it.
    tutorialRestartedInCloud = true;
    runFunction({.operation = "restartTutorialInCloud",
                 .function = "RestartTutorial",
                 .failure = "[PlayFabController] Starting the tutorial over on the backend failed.",
                 .currencySource = ChangeSource::Unknown,
                 .inventory = SyncDownOptions::Default});
}

void PlayFabController::setRandomDisplayName(Completion completion, int triesLeft) {
    // With 5 tries there are at most five requests: each rejection calls this method again with
    // one try less, and the sixth call stops here with false. Losing the connection ends it early.
    if (triesLeft <= 0 || !PlayfabIsVeryReady()) {
        if (completion) {
            completion(false);
        }
        return;
    }
    const auto option = displayNameOptions[engine::random::range(0, int(std::size(displayNameOptions)))];
    // The number is padded to five digits, so 42 drawn with "Lumi" gives "Lumi00042" and names
    // differ only in their digits, not in the length of that part.
    const std::string name = fmt::format("{}{:05}", option, engine::random::range(0, 100000));
    SetUserDisplayName(name, whileAlive([this, completion, triesLeft](bool success) {
                           if (success) {
                               if (completion) {
                                   completion(true);
                               }
                               return;
                           }
                           setRandomDisplayName(completion, triesLeft - 1);
                       }));
}

void PlayFabController::markAchievementsSynced() {
    // Unmarked, the account is sent the achievements again at the next boot, which is all that a lost
    // connection costs.
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogWarning("[PlayFabController] Not marking the achievements as synced while offline");
        return;
    }
    // The local flag follows the backend's answer, so a failed write does not leave the game
    // believing that the account is marked.
    updateUserData("cloudAchievementSyncEnabled", "True", whileAlive([this](bool success) {
                       if (success) {
                           cloudAchievementSyncEnabled = "True";
                       }
                   }));
}

// Writes one key of the player's data as text. The completion, if there is one, is told of success
// and failure alike. The callback does not use the controller, so it needs no whileAlive, but it
// holds its own copy of the key for the log.
void PlayFabController::updateUserData(std::string_view key, std::string_view value, Completion completion) {
    platform::backend().send(
        {BackendCall::UpdateUserData,
         Json::object({{"data", Json::object({{std::string(key), Json(value)}})}})},
        [key = std::string(key), completion](const BackendReply& reply) {
            if (reply.succeeded()) {
                ZDebug::Log("[PlayFabController] Setting {} user data succeeded", key);
            } else if (reply.error->code == platform::BackendErrorCode::ConnectionFailed) {
                // Sent again at the next login.
                ZDebug::LogWarning("[PlayFabController] Setting {} user data failed. Got error:\n{}", key,
                                   reply.error->report());
            } else {
                ZDebug::LogError("[PlayFabController] Setting {} user data failed. Got error:\n{}", key,
                                 reply.error->report());
            }
            if (completion) {
                completion(reply.succeeded());
            }
        });
}
