#include "state/cloud/GPGSCloudSave.h"

#include "core/config/EnvironmentController.h"
#include "core/json/GenericsJSONParser.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Dates.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"

using engine::enumName;
using engine::whileAlive;
using platform::gamesService;
using platform::SavedGameStatus;

namespace {

constexpr std::string_view savedGameName = "gpgs_save_orvel";
constexpr std::string_view doNotAskKey = "google_play_do_not_ask_login";
constexpr platform::TimeSpan playedTime = platform::TimeSpan::fromSeconds(97);

} // namespace

void GPGSCloudSave::doNotAskPlayerToLogin(bool doNotAsk) {
    platform::preferences().setString(doNotAskKey, doNotAsk ? "YES" : "NO");
}

bool GPGSCloudSave::isAllowedToAuthenticateForGPGS() {
    return playerIsAuthenticated() || platform::preferences().getString(doNotAskKey, "NO") != "YES";
}

bool GPGSCloudSave::playerIsAuthenticated() {
    return gamesService().isSignedIn();
}

void GPGSCloudSave::start() {
    ZDebug::Log("[GPGS CLOUD] booting!");
    if (EnvironmentController::boolForKey("verboseLogging")) {
        gamesService().enableDebugLog();
    }
    if (playerIsAuthenticated()) {
        ZDebug::Log("[GPGS CLOUD] player already authenticated!");
        didAuthenticate(true, {});
        return;
    }
    ZDebug::Log("[GPGS CLOUD] Authenticate!");
    if (!isAllowedToAuthenticateForGPGS()) {
        ZDebug::Log(
            "[GPGS CLOUD] Authenticate GPGS, OVERRIDE - DO NOT ASK - falling through to non-authentic user");
        loginFail();
        return;
    }
    gamesService().signIn(whileAlive(*this, std::bind_front(&GPGSCloudSave::didAuthenticate, this)));
}

void GPGSCloudSave::didAuthenticate(bool success, const std::string& errorText) {
    if (success) {
        loginSuccess();
    } else {
        ZDebug::Log("[GPGS CLOUD] Authenticate FAIL: {}", errorText);
        loginFail();
    }
    NotificationServer::postNotification("GPGSAuthenticationDidComplete");
}

void GPGSCloudSave::loginSuccess() {
    ZDebug::Log("[GPGS CLOUD] user is authenticated");
    doNotAskPlayerToLogin(false);
    requestCloudStore();
}

void GPGSCloudSave::loginFail() {
    ZDebug::Log("[GPGS CLOUD] user is NOT authenticated");
    doNotAskPlayerToLogin(true);
    requestCloudStore();
}

void GPGSCloudSave::openGame(const platform::GamesService::StatusCallback& completion) {
    gamesService().openSavedGame(savedGameName, whileAlive(*this, [this, completion](SavedGameStatus status) {
                                     theSaveGame = status == SavedGameStatus::Success
                                                       ? SaveGameState::Open
                                                       : SaveGameState::Unknown;
                                     completion(status);
                                 }));
}

void GPGSCloudSave::requestCloudStore() {
    if (!playerIsAuthenticated()) {
        storeDidChangeAction({});
        return;
    }
    ZDebug::Log("[GPGS CLOUD] requestCloudStore");
    openGame([this](SavedGameStatus status) {
        if (status == SavedGameStatus::Success) {
            ZDebug::Log("[GPGS CLOUD] opened cloud file for reading: {}", enumName(status));
            LoadGameData();
        } else {
            ZDebug::Log("[GPGS CLOUD] cannot open save game: {}", enumName(status));
            storeDidChangeAction({});
        }
    });
}

void GPGSCloudSave::LoadGameData() {
    gamesService().readSavedGame(
        savedGameName, whileAlive(*this, std::bind_front(&GPGSCloudSave::OnSavedGameDataRead, this)));
}

void GPGSCloudSave::OnSavedGameDataRead(SavedGameStatus status, const std::string& bytes) {
    ZDebug::Log("[GPGS CLOUD] OnSavedGameDataRead: {}", enumName(status));
    const JsonValue content = GenericsJSONParser::JsonDecode(bytes);
    if (status != SavedGameStatus::Success || !content.asObject()) {
        storeDidChangeAction({});
        return;
    }
    for (const auto& [key, value] : *content.asObject()) {
        cloudStoreCache.set(key, value);
    }
    storeDidChangeAction(cloudStoreCache);
}

void GPGSCloudSave::setCloudString(std::string_view key, std::string_view value) {
    if (playerIsAuthenticated() && !key.empty()) {
        cloudStoreCache.set(key, value);
    }
}

void GPGSCloudSave::saveCloudStore(const Completion& completion) {
    if (!playerIsAuthenticated()) {
        completion(false);
        return;
    }
    ZDebug::Log("[GPGS CLOUD] saveCloudStore");
    if (theSaveGame == SaveGameState::Open) {
        ZDebug::Log("[GPGS CLOUD] saveCloudStore: theSaveGame.IsOpen");
        SaveGame(completion);
        return;
    }
    ZDebug::Log("[GPGS CLOUD] saveCloudStore: {}", theSaveGame == SaveGameState::Closed
                                                       ? " save game is not null, and not open"
                                                       : "openGame(cloudStoreDidOpenForWriting)");
    openGame([this, completion](SavedGameStatus status) {
        if (status == SavedGameStatus::Success) {
            ZDebug::Log("[GPGS CLOUD] opened cloud file for writing: {}", enumName(status));
            SaveGame(completion);
        } else {
            ZDebug::Log("[GPGS CLOUD] cannot open game for writing: {}", enumName(status));
            completion(false);
        }
    });
}

void GPGSCloudSave::SaveGame(const Completion& completion) {
    const auto json = GenericsJSONParser::JsonEncode(cloudStoreCache);
    if (!json) {
        completion(false);
        return;
    }
    ZDebug::Log("[GPGS CLOUD] save game! KEYS: {}", cloudStoreCache.size());
    theSaveGame = SaveGameState::Closed;
    const platform::SavedGameDetails details{playedTime, text::formatDate(platform::clock().localNow())};
    gamesService().commitSavedGame(savedGameName, *json, details,
                                   whileAlive(*this, [completion](SavedGameStatus status) {
                                       if (status == SavedGameStatus::Success) {
                                           ZDebug::Log("[GPGS CLOUD] Save Game Success");
                                       } else {
                                           ZDebug::Log("[GPGS CLOUD] Save Game FAIL: {}", enumName(status));
                                       }
                                       completion(status == SavedGameStatus::Success);
                                   }));
}
