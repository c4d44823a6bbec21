#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "platform/time/DateTime.h"
#include "state/store/GameStateUnlocker.h"

class ICloudSaveProvider;
class PersistentStorage;

/// The one store of the player's progress: texts by key, whatever its case, loaded by the first boot step.
///
/// A write only touches memory, and reaches the disk with the next autosave. Before the boot the getters
/// answer their fallback and the setters do nothing.
class GameStateController : public SingletonBehaviour<GameStateController, BootableBehaviour> {
public:
    static constexpr std::string_view AgeGateAgeKey = "AGC_Age";
    static constexpr std::string_view AgeGateTimeKey = "AGC_Time";
    static constexpr std::string_view PlayfabMasterIdKey = "pfmi";
    static constexpr std::string_view CloudGameIDKey = "cgid";
    static constexpr int stateVersion = 2;

    GameStateController();
    ~GameStateController() override;

    static void describe(engine::Type<GameStateController>& type);

    /// Has loaded the save when it returns, and completes on the next frame.
    void bootstrap(engine::Action completion) override;
    /// Connects the cloud copy, where the configuration enables it.
    void bootstrapDidComplete(engine::Action completion) override;
    static bool hasBooted() { return store() != nullptr; }

    // `fallback` is for an absent key. A number or flag that is there but does not parse reads as 0 or false.

    static std::string playerStringForKey(std::string_view key, std::string_view fallback = {});
    static int playerIntForKey(std::string_view key, int fallback = 0);
    static float playerFloatForKey(std::string_view key, float fallback = 0);
    static double playerDoubleForKey(std::string_view key, double fallback = 0);
    static bool playerBoolForKey(std::string_view key, bool fallback = false);
    static platform::DateTime playerDateTimeForKey(std::string_view key, platform::DateTime fallback = {});
    static bool playerKeyExists(std::string_view key);

    /// Refuses, with an error, a tab, a line feed or one of the save's separators.
    static void setPlayerStringForKey(std::string_view key, std::string_view value);
    static void setPlayerIntForKey(std::string_view key, int value);
    static void setPlayerFloatForKey(std::string_view key, float value);
    static void setPlayerDoubleForKey(std::string_view key, double value);
    static void setPlayerBoolForKey(std::string_view key, bool value);
    static void setPlayerDateTimeForKey(std::string_view key, platform::DateTime value);
    /// Answers the sum.
    static int incrementPlayerIntForKey(std::string_view key, int amount = 1);

    /// Does not by itself bring on an autosave.
    static void removePlayerKey(std::string_view key);
    void deleteAll();

    /// Hands the store to the disk now, changed or not; the write and its syncs happen on a thread of their
    /// own. After a failure the autosave keeps trying.
    static void save();
    /// Writes the store now as the only copy on the disk, so that older copies keep nothing that it has lost.
    static void saveAsOnlyCopy();
    void saveState();
    /// Waits until the disk has taken what was handed to it: before the game goes where it may be ended
    /// without a word, and in a test, so that what it finds on the disk does not depend on the disk's speed.
    static void waitForSaves();

    /// Removed keys included.
    std::vector<std::string> allStateKeys() const;
    /// Writes the store in readable form.
    void dumpState(const std::string& path);
    std::string base64State() const;

    // The unlock flags, numbered 0 to 31.

    static bool unlocksAreAvailable() { return unlockFlags() != nullptr; }
    static bool itemIsUnlocked(int flag);
    static bool itemIsLocked(int flag) { return !itemIsUnlocked(flag); }
    static void unlockItem(int flag);

    // The cloud copy

    static std::string generateCloudSaveID();
    /// Hands the whole state to every cloud store that is ready.
    void savePlayfabIDToCloud();
    void cloudDidUpdate(const ICloudSaveProvider& provider);
    /// What the cloud held when it was last read, or null. It never replaces the live state.
    const PersistentStorage* cloudCopy() const { return cloudState.get(); }

    /// Set by the backend client when a login has made a new account.
    bool playfabAccountNewlyCreated = false;
    std::string newPlayfabAccountID;

private:
    /// The write under way finishes before the store goes, and before another store may take its place.
    void onDestroyed() override;

    /// Null before the boot.
    static PersistentStorage* store();
    /// The same, with an error that names the caller.
    static PersistentStorage* storeFor(std::string_view operation);
    static GameStateUnlocker* unlockFlags();

    void dropSaveOfOtherVersion();
    void ensureCloudSaveID();
    engine::Routine autosave();
    /// Tells whoever listens that the save handed over before has reached the disk, once it has.
    void reportFinishedSave();
    void connectCloud(ICloudSaveProvider& provider);

    /// Game seconds between two checks for changes.
    float saveInterval = 0.5f;
    std::unique_ptr<PersistentStorage> stateHolder;
    std::unique_ptr<PersistentStorage> cloudState;
    std::vector<ICloudSaveProvider*> cloudSaveProviders;
    std::optional<GameStateUnlocker> unlocker;
};
