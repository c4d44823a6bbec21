/*
 * Implements the account side of PlayFabController: email login and registration, profile
 * settings, unlinking, deletion, clearing the save and push registration. Requests go to
 * platform::backend(), and most methods report true or false to an optional completion. When a
 * player is already logged in, the email flows look up that account's address before they decide
 * whether to log in, register or attach the new one. They meet in OnEmailLogInSuccess, which links
 * a fresh custom id, stores it with the email and hands over to OnLogInSuccess. Handlers that use
 * the controller are wrapped in whileAlive.
 */
#include "backend/PlayFabController.h"

#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "core/text/Unicode.h"
#include "platform/Platform.h"
#include "platform/encoding/RandomBytes.h"
#include "services/age_gate/AgeGateController.h"

namespace {

using platform::BackendCall;
using platform::BackendReply;
using platform::Json;
using LogInType = PlayFabController::LogInType;

// The email lives in the preferences and the custom id in secure storage, so each has to be read
// and removed through its own store.
constexpr std::string_view emailKey = "PFC_E";
constexpr std::string_view emailCustomIdKey = "PFC_ECI";
constexpr std::string_view ftueCompleteKey = "FTUEComplete";

/// The languages that the backend keeps in a profile, by its codes.
constexpr std::pair<SystemLanguage, std::string_view> supportedLanguages[] = {
    {SystemLanguage::Arabic, "ar"},     {SystemLanguage::English, "en"}, {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},     {SystemLanguage::Italian, "it"}, {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Portuguese, "pt"}, {SystemLanguage::Spanish, "es"}};

// Completions are optional. The test here lets callers pass an empty one without a check on each
// path.
void answer(const PlayFabController::Completion& completion, bool success) {
    if (completion) {
        completion(success);
    }
}

/// A random GUID in its hyphenated form.
std::string newGuid() {
    std::array<unsigned char, 16> bytes{};
    platform::fillWithRandomBytes(bytes);
    // Marks the GUID as version 4: the high half of byte 6 becomes 4, so 0xAB turns into 0x4B. The
    // next line fixes the top two bits of byte 8, so 0xFF turns into 0xBF. The other 122 bits stay
    // random.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 hex digits, 36
        // characters in all.
        if (index == 4 || index == 6 || index == 8 || index == 10) {
            text += '-';
        }
        text += fmt::format("{:02x}", bytes[index]);
    }
    return text;
}

/// An id that may be logged: enough to tell two apart, too little to sign in with.
std::string masked(std::string_view id) {
    // An id of four characters or fewer is hidden whole, since its last four would be all of it. A
    // longer one keeps them: "abcdef12" becomes "****ef12".
    if (id.size() <= 4) {
        return std::string(id.size(), '*');
    }
    return std::string(id.size() - 4, '*') + std::string(id.substr(id.size() - 4));
}

} // namespace

// Only a stored 1 counts as completed; SetTutorialRailroadComplete writes it.
bool PlayFabController::FTUECompletedLocally() {
    return platform::preferences().getInt(ftueCompleteKey) == 1;
}

// Absent cloud data and an empty value both count as not completed.
bool PlayFabController::FTUECompletedInCloud() const {
    return cloudTutorialRailroadCompleteData && !cloudTutorialRailroadCompleteData->empty() &&
           MathfExtensions::parseBool(*cloudTutorialRailroadCompleteData, false);
}

// Without a login the answer is the literal text NOT_LOGGED_IN and not an empty string, so a test
// for emptiness does not detect that case.
std::string PlayFabController::GetPlayerId() const {
    return IsLoggedIn() ? platform::backend().playerId() : "NOT_LOGGED_IN";
}

std::string PlayFabController::GetDeviceID() const {
    return IsLoggedIn() ? platform::deviceId() : "NOT_LOGGED_IN";
}

// The device id is an anonymous account's only credential.
std::string PlayFabController::GetMaskedDeviceID() const {
    return IsLoggedIn() ? masked(platform::deviceId()) : "NOT_LOGGED_IN";
}

// Without a login both lines read NOT_LOGGED_IN, so the email flows call this only after a
// successful reply.
void PlayFabController::LogIDs() const {
    ZDebug::Log("\nPlayfab User ID: {}", GetPlayerId());
    ZDebug::Log("\nPlayfab DeviceID: {}", GetMaskedDeviceID());
}

// Takes one of three paths. If this email is already the current login, a single request answers
// the caller. If nobody is logged in, logIn runs at once. Otherwise the current account's email is
// fetched first, and logIn runs only when it differs from the requested one.
void PlayFabController::LogInWithEmail(std::string_view email, std::string_view password,
                                       Completion completion) {
    if (email.empty() || password.empty()) {
        ZDebug::LogError(
            "[PlayFabController] LogInWithEmail was passed a null or empty value for either email or "
            "password");
        answer(completion, false);
        return;
    }
    // While that very account is logged in there is nothing to change, but the password is checked all the
    // same, so that the answer means what it says.
    if (text::equalsIgnoringCase(email, platform::preferences().getString(emailKey)) &&
        LastUsedLogInType() == LogInType::Email && PlayfabIsVeryReady()) {
        // Only the success of this reply matters: the login type and the stored custom id stay as
        // they are. The handler captures the completion and not the controller, so it needs no
        // whileAlive.
        platform::backend().send(
            {BackendCall::LoginWithEmail, Json::object({{"email", email}, {"password", password}})},
            [completion](const BackendReply& reply) {
                if (!reply.succeeded()) {
                    ZDebug::LogError(
                        "[PlayFabController] Logging in with email/password failed. Got error:\n{}",
                        reply.error->report());
                }
                answer(completion, reply.succeeded());
            });
        return;
    }
    // Owns copies of the email and password, because it may run only after the account lookup has
    // replied, when the text behind the string_view arguments may be gone. The action and its
    // reply handler both capture the controller, hence a whileAlive around each.
    const engine::Action logIn =
        whileAlive([this, email = std::string(email), password = std::string(password), completion] {
            platform::backend().send(
                {BackendCall::LoginWithEmail, Json::object({{"email", email}, {"password", password}})},
                whileAlive([this, email, completion](const BackendReply& reply) {
                    if (!reply.succeeded()) {
                        ZDebug::LogError(
                            "[PlayFabController] Logging in with email/password failed. Got error:\n{}",
                            reply.error->report());
                        answer(completion, false);
                        return;
                    }
                    LogIDs();
                    // The pointer refers to the reply of this callback, so it must not be kept;
                    // OnEmailLogInSuccess copies the Json before it sends its own request.
                    OnEmailLogInSuccess(&reply.result, email, {}, completion);
                }));
        });
    if (!PlayfabIsVeryReady()) {
        logIn();
        return;
    }
    GetCurrentUsersAccountInfo(whileAlive([this, email = std::string(email), completion,
                                           logIn](const std::optional<AccountInfo>& info) {
        // No info means that the lookup failed, and the flow stops there. An account without an
        // email is a different case: it arrives as info with an empty email.
        if (!info) {
            answer(completion, false);
        } else if (text::equalsIgnoringCase(info->email, email)) {
            OnEmailLogInSuccess(nullptr, email, {}, completion);
        } else {
            // Both cases go on to log into the requested account and differ only in the warning.
            if (info->email.empty()) {
                ZDebug::LogWarning("[PlayFabController] Current anonymous account doesn't have an email "
                                   "attached, trying to log into another account");
            } else {
                ZDebug::LogWarning("[PlayFabController] Current anonymous account already registered with "
                                   "email {}, trying to log into another account",
                                   info->email);
            }
            logIn();
        }
    }));
}

// Works in two requests: one creates or attaches the credentials, and a login with them follows,
// so success is reported only after the login and the linking are through. A current account
// without an email gets this one attached, one with the same email is reused, and one with another
// email is left for a newly registered account.
void PlayFabController::RegisterWithEmail(std::string_view email, std::string_view password,
                                          Completion completion) {
    if (email.empty() || password.empty()) {
        ZDebug::LogError(
            "[PlayFabController] RegisterWithEmail was passed a null or empty value for either email "
            "or password");
        answer(completion, false);
        return;
    }
    const Json credentials = Json::object({{"email", email}, {"password", password}});
    const engine::Action logIn = whileAlive([this, credentials, email = std::string(email), completion] {
        platform::backend().send({BackendCall::LoginWithEmail, credentials},
                                 whileAlive([this, email, completion](const BackendReply& reply) {
                                     if (!reply.succeeded()) {
                                         ZDebug::LogError(
                                             "[PlayFabController] Logging in with email/password "
                                             "failed. Got error:\n{}",
                                             reply.error->report());
                                         answer(completion, false);
                                         return;
                                     }
                                     LogIDs();
                                     OnEmailLogInSuccess(&reply.result, email, {}, completion);
                                 }));
    });
    // Captures no controller of its own. It holds a copy of logIn, which brings its own
    // whileAlive.
    const auto registerAccount = [credentials, logIn, completion] {
        platform::backend().send(
            {BackendCall::Register, credentials}, [logIn, completion](const BackendReply& reply) {
                if (!reply.succeeded()) {
                    ZDebug::LogError(
                        "[PlayFabController] Registering new email/password account failed. Got error:\n{}",
                        reply.error->report());
                    answer(completion, false);
                    return;
                }
                // The result of the registration is not used; the login that follows supplies the
                // Json that OnEmailLogInSuccess works with.
                logIn();
            });
    };
    if (!PlayfabIsVeryReady()) {
        registerAccount();
        return;
    }
    GetCurrentUsersAccountInfo(whileAlive([this, credentials, email = std::string(email), completion, logIn,
                                           registerAccount](const std::optional<AccountInfo>& info) {
        if (!info) {
            answer(completion, false);
        } else if (info->email.empty()) {
            Json arguments = credentials;
            // The username is generated, not asked of the player. Without hyphens a GUID has 32
            // hex digits, and the first 20 are its first four groups (8 + 4 + 4 + 4).
            std::string username = newGuid();
            std::erase(username, '-');
            arguments.set("username", username.substr(0, 20));
            platform::backend().send({BackendCall::AddEmailAndPassword, arguments},
                                     [logIn, completion](const BackendReply& reply) {
                                         if (!reply.succeeded()) {
                                             ZDebug::LogError(
                                                 "[PlayFabController] Adding email/password failed. "
                                                 "Got error:\n{}",
                                                 reply.error->report());
                                             answer(completion, false);
                                             return;
                                         }
                                         logIn();
                                     });
        } else if (text::equalsIgnoringCase(info->email, email)) {
            OnEmailLogInSuccess(nullptr, email, {}, completion);
        } else {
            ZDebug::LogWarning("[PlayFabController] Anonymous account already registered with email {}, "
                               "registering new PlayFab account",
                               info->email);
            registerAccount();
        }
    }));
}

// The result is the login's reply, or null when the player was logged in already and there is
// none. An empty emailCustomId means that a new id must be linked before anything is stored; a
// given one is stored as it is, without a request. Either way the values are stored before
// OnLogInSuccess runs.
void PlayFabController::OnEmailLogInSuccess(const Json* result, std::string_view email,
                                            std::string_view emailCustomId, Completion completion) {
    // Writes the email, the custom id and the login type together, so that all three describe the
    // same account.
    const auto store = [email = std::string(email)](const std::string& customId) {
        platform::preferences().setString(emailKey, email);
        platform::secureStorage().set(emailCustomIdKey, customId);
        SetLastUsedLogInType(LogInType::Email);
    };
    if (!emailCustomId.empty()) {
        store(std::string(emailCustomId));
        OnLogInSuccess(result, std::move(completion));
        return;
    }
    const std::string customId = "EmailLink-" + newGuid();
    // The link reply comes later, when the Json behind the pointer may be gone. The handler
    // therefore owns a copy and takes the address of that copy, or passes null if there was no
    // result.
    std::optional<Json> kept = result ? std::optional(*result) : std::nullopt;
    platform::backend().send(
        {BackendCall::LinkCustomId, Json::object({{"customId", customId}, {"force", false}})},
        whileAlive([this, store, customId, kept, completion](const BackendReply& reply) {
            if (!reply.succeeded()) {
                ZDebug::LogError("[PlayFabController] Linking custom Id to account failed. Got error:\n{}",
                                 reply.error->report());
                // Nothing has been stored yet, so a failed link leaves the remembered email and
                // login type untouched, and OnLogInSuccess does not run.
                answer(completion, false);
                return;
            }
            store(customId);
            OnLogInSuccess(kept ? &*kept : nullptr, completion);
        }));
}

// The callback is called without a test for emptiness, so it must be callable. It gets nothing
// both when no player is logged in and when the request fails; the two differ only in the log.
void PlayFabController::GetCurrentUsersAccountInfo(AccountInfoCallback completion) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] GetCurrentUsersAccountInfo was called when no user was logged in, so "
            "we can't get the current user's info");
        completion(std::nullopt);
        return;
    }
    platform::backend().send({BackendCall::GetAccountInfo}, [completion](const BackendReply& reply) {
        if (!reply.succeeded()) {
            ZDebug::LogError("[PlayFabController] Getting current user's account info failed. Got error:\n{}",
                             reply.error->report());
            completion(std::nullopt);
            return;
        }
        // The email flows read an empty email here as an account that has none attached.
        completion(AccountInfo{.playerId = reply.result["playerId"].stringOr(),
                               .email = reply.result["email"].stringOr(),
                               .username = reply.result["username"].stringOr(),
                               .displayName = reply.result["displayName"].stringOr()});
    });
}

void PlayFabController::SetUserDisplayName(std::string_view displayName, Completion completion) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] SetUserDisplayName was called when no user was logged in, so we "
            "can't set the display name");
        answer(completion, false);
        return;
    }
    // The length check below would reject an empty name too; testing it first gives the log a more
    // exact message.
    if (displayName.empty()) {
        ZDebug::LogError(
            "[PlayFabController] SetUserDisplayName was called with a null or empty display name value");
        answer(completion, false);
        return;
    }
    // Counts UTF-16 units, with both limits included: 3 and 25 pass, 2 and 26 fail. A character
    // outside the basic plane counts as two, so one such emoji and one letter make 3 and pass.
    if (const std::size_t length = text::utf16Length(displayName); length < 3 || length > 25) {
        ZDebug::LogError(
            "[PlayFabController] SetUserDisplayName was called with a display name value that doesn't "
            "meet the length requirements. The length of the display name must be between 3 and 25 "
            "characters");
        answer(completion, false);
        return;
    }
    platform::backend().send({BackendCall::SetDisplayName, Json::object({{"displayName", displayName}})},
                             [completion](const BackendReply& reply) {
                                 if (!reply.succeeded()) {
                                     ZDebug::LogError(
                                         "[PlayFabController] Setting user display name failed. Got "
                                         "error:\n{}",
                                         reply.error->report());
                                 }
                                 answer(completion, reply.succeeded());
                             });
}

void PlayFabController::SetUserLanguage(SystemLanguage language, Completion completion) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] SetUserLanguage was called when no user was logged in, so we can't "
            "set the user's language");
        answer(completion, false);
        return;
    }
    // Searches by the enum half of each pair. French finds "fr", while a language outside the
    // table gives the end pointer, and then nothing is sent. A new language needs an entry in the
    // table and a service that accepts its code.
    const auto* supported =
        std::ranges::find(supportedLanguages, language, &std::pair<SystemLanguage, std::string_view>::first);
    if (supported == std::end(supportedLanguages)) {
        ZDebug::LogError(
            "[PlayFabController] SetUserLanguage is not set up to handle language '{}'. A programmer "
            "needs to look into this",
            engine::enumName(language));
        answer(completion, false);
        return;
    }
    platform::backend().send({BackendCall::SetLanguage, Json::object({{"language", supported->second}})},
                             [completion](const BackendReply& reply) {
                                 if (!reply.succeeded()) {
                                     ZDebug::LogError(
                                         "[PlayFabController] Setting player language failed failed. "
                                         "Got error:\n{}",
                                         reply.error->report());
                                 }
                                 answer(completion, reply.succeeded());
                             });
}

void PlayFabController::SetTutorialRailroadComplete(bool tutorialRailroadComplete, Completion completion) {
    // The cloud keeps the flag as the text "True" or "False". This write goes through the
    // schedule, while the preference below is set at once, so the local flag does not wait for the
    // network.
    AddToPlayfabSchedule({.action = whileAlive([this, tutorialRailroadComplete, completion] {
                              updateUserData("TutorialRailroadComplete",
                                             tutorialRailroadComplete ? "True" : "False", completion);
                          }),
                          .kind = "SetTutorialRailroadComplete"});
    platform::preferences().setInt(ftueCompleteKey, 1);
    // Before a login there is nothing to fetch yet: the login itself brings the account down. One
    // inventory holds both the items and the balances.
    if (PlayfabIsVeryReady()) {
        syncDownwardNow("SetTutorialRailroadComplete", [this](const Json& inventory) {
            SyncDownwardFromInventory(inventory["inventory"], SyncDownOptions::Default);
            UpdateLocalCurrencyFromInventory(inventory["virtualCurrency"], ChangeSource::Unknown,
                                             "SetTutorialRailroadComplete");
        });
    }
}

// The record is the value that the cloud holds, or null. It is rewritten when it is missing, not
// text, empty, or at odds with the player's age. Age 12 counts as a child and 13 does not, so a
// player of 13 whose record says "True" gets "False" written.
void PlayFabController::CheckIsChildUserData(const Json* record) {
    const bool isChild = AgeGateController::PlayerAge() < 13;
    if (record && record->asString() && !record->asString()->empty() &&
        MathfExtensions::parseBool(*record->asString(), false) == isChild) {
        return;
    }
    updateUserData("IsChild", isChild ? "True" : "False");
}

// Chooses the link by the last used login type, without asking the service which links the account
// has. The kind goes to the service; the name serves only the log.
void PlayFabController::UnlinkLogin(Completion completion) {
    struct Unlinking {
        std::string_view kind;
        std::string_view name;
    };
    const Unlinking unlinking = [] {
        switch (LastUsedLogInType()) {
        case LogInType::Anonymous:
            return Unlinking{"device", "Android device ID"};
        case LogInType::Apple:
            return Unlinking{"apple", "Apple"};
        case LogInType::Google:
            return Unlinking{"google", "Google"};
        case LogInType::Facebook:
            return Unlinking{"facebook", "Facebook"};
        case LogInType::Email:
        // Email and Huawei share the "custom" kind after the switch. For an email login that
        // matches the custom id linked in OnEmailLogInSuccess. Naming them here without a default
        // lets a compiler warn about a login type that is added later.
        case LogInType::Huawei:
            break;
        }
        return Unlinking{"custom", "custom ID"};
    }();
    // The handler copies the struct, whose views point at string literals, so they stay valid
    // until the reply. Only a success resets the login type; after a failure it stays as it was.
    platform::backend().send({BackendCall::Unlink, Json::object({{"kind", unlinking.kind}})},
                             [unlinking, completion](const BackendReply& reply) {
                                 if (reply.succeeded()) {
                                     ZDebug::Log("[PlayFabController] Unlinked {}", unlinking.name);
                                     SetLastUsedLogInType(LogInType::Anonymous);
                                 } else {
                                     ZDebug::LogError(
                                         "[PlayFabController] Unlinking with {} failed. Got error:\n{}",
                                         unlinking.name, reply.error->report());
                                 }
                                 answer(completion, reply.succeeded());
                             });
}

// The service removes the account's links with it. Unlinking first would leave an account that no login
// reaches if the deletion then failed.
void PlayFabController::CallDeleteAccountFunction(Completion completion) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] CallDeleteAccountFunction was called when no user was logged in, so "
            "we can't delete the player's account");
        answer(completion, false);
        return;
    }
    // Failure arrives in two ways. A request that fails reaches the second callback, while a
    // function that ran and reported an error reaches the first, where CheckForCloudFunctionError
    // finds it. Both must answer false.
    CallFunctionWithRetry(
        "DeleteAccount", Json::object({{"playfabIdToDelete", platform::backend().playerId()}}),
        [completion](const FunctionResult& result) {
            ZDebug::Log("[PlayFabController] The '{}' function took {}ms to complete", result.functionName,
                        result.executionMilliseconds);
            std::optional<std::string> errorText;
            if (CheckForCloudFunctionError(&result, errorText)) {
                ZDebug::LogError("[PlayFabController] Deleting the player's account failed. Got error: {}",
                                 errorText.value_or(""));
                answer(completion, false);
                return;
            }
            // The local traces of the email login go only after the service has confirmed the
            // deletion, so a failed attempt leaves them in place.
            platform::preferences().remove(emailKey);
            platform::secureStorage().remove(emailCustomIdKey);
            SetLastUsedLogInType(LogInType::Anonymous);
            answer(completion, true);
        },
        [completion](const platform::BackendError* error) {
            // The error may be null, and the log line then ends without a report.
            ZDebug::LogError("[PlayFabController] Deleting the player's account failed. Got error:\n{}",
                             error ? error->report() : "");
            answer(completion, false);
        });
}

void PlayFabController::CallClearSaveFunction(Completion completion) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] CallClearSaveFunction was called when no user was logged in, so we "
            "can't delete the player's account");
        answer(completion, false);
        return;
    }
    // Leaves the request, the failure message and the answer to runFunction. Unlike the deletion
    // above, it removes no stored email or custom id and keeps the login type.
    runFunction({.operation = "CallClearSaveFunction",
                 .function = "ClearSave",
                 .arguments = Json::object({{"playfabIdToClear", platform::backend().playerId()}}),
                 .failure = "[PlayFabController] Clearing player save failed.",
                 .completion = std::move(completion)});
}

namespace {

// The Android and iOS methods both end here. They take no completion, so the outcome shows only in
// the log.
void registerPushToken(std::string_view token) {
    platform::backend().send(
        {BackendCall::RegisterForPush, Json::object({{"token", token}})}, [](const BackendReply& reply) {
            if (reply.succeeded()) {
                ZDebug::Log("[PlayFabController] Push registration successful");
            } else {
                ZDebug::LogError("[PlayFabController] Push registration failed with error: {}",
                                 reply.error->report());
            }
        });
}

} // namespace

void PlayFabController::RegisterForAndroidPushNotifications() {
    // Either the login or the token may still be missing. Nothing is queued in that case, so the
    // method has to be called again once both are there.
    if (!PlayfabIsVeryReady() || !firebasePushToken) {
        return;
    }
    registerPushToken(*firebasePushToken);
}

void PlayFabController::RegisterForIosPushNotification(std::string_view deviceToken) {
    if (!PlayfabIsVeryReady()) {
        return;
    }
    if (deviceToken.empty()) {
        ZDebug::LogError(
            "[PlayFabController] RegisterForIosPushNotification was passed a null or empty value for "
            "deviceToken");
        return;
    }
    // Brings hyphenated hex into one plain form: "AB-CD-12" is sent as "abcd12".
    registerPushToken(text::toLower(text::replace(deviceToken, "-", "")));
}

// This overload for raw bytes registers nothing and only logs; the text overload above is the one
// that sends a token.
void PlayFabController::RegisterForIosPushNotification(std::span<const std::byte> /*deviceToken*/) {
    ZDebug::LogError(
        "[PlayFabController] RegisterForIosPushNotification was called on a platform that isn't iOS");
}
