#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/Ref.h"
#include "platform/games/GamesService.h"
#include "state/cloud/ICloudSaveProvider.h"

/// Keeps a JSON object in the player's Google Play Games saved game. Every failure reads as an empty object.
class GPGSCloudSave : public engine::Tracked {
public:
    using StoreChangedAction = std::function<void(const JsonObject&)>;
    using Completion = ICloudSaveProvider::Completion;

    explicit GPGSCloudSave(StoreChangedAction action) : storeDidChangeAction(std::move(action)) {}

    /// Signs the player in, unless they have declined before, and reads the saved game.
    void start();

    static void doNotAskPlayerToLogin(bool doNotAsk);
    static bool isAllowedToAuthenticateForGPGS();
    static bool playerIsAuthenticated();

    void requestCloudStore();

    /// These two change the cache, which `saveCloudStore` commits.
    void setCloudString(std::string_view key, std::string_view value);
    void clearCloudStore() { cloudStoreCache.clear(); }
    void saveCloudStore(const Completion& completion);

private:
    enum class SaveGameState { Unknown, Open, Closed };

    void didAuthenticate(bool success, const std::string& errorText);
    void loginSuccess();
    void loginFail();
    void openGame(const platform::GamesService::StatusCallback& completion);
    void LoadGameData();
    void OnSavedGameDataRead(platform::SavedGameStatus status, const std::string& bytes);
    void SaveGame(const Completion& completion);

    StoreChangedAction storeDidChangeAction;
    JsonObject cloudStoreCache;
    SaveGameState theSaveGame = SaveGameState::Unknown;
};
