#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/tween/Tween.h"
#include "platform/time/DateTime.h"
#include "progression/packs/TimedPackAsset.h"
#include "ui_framework/radio/Listener.h"

#include <set>

/// Starts, watches and ends the timed offer packs, and keeps them over restarts. A pack starts only once a
/// tutorial step has set the time from which packs may show, and never while a tutorial is open. It runs for
/// its hours and then expires, or is claimed, and its follow-up starts at the next visit to the map.
///
/// All its times are the device's local clock. It publishes itself as "TimedPacksManager" and sends
/// "UpdateTimedPacksDisplay" whenever the displays should redraw.
class TimedPacksManager : public SingletonBehaviour<TimedPacksManager> {
public:
    using PackPtr = std::shared_ptr<const TimedPackAsset>;

    static constexpr std::string_view resourceFolder = "Timed Packs";
    static constexpr std::string_view timeWhenPacksCanShowKey = "timeWhenPacksCanShow";
    /// How the running records write their times, in the device's local time.
    static constexpr std::string_view timePattern = "yyyy-MM-ddTHH:mm:ss";

    /// The running time of one pack.
    struct TimedPackTimeData {
        std::string id;
        platform::DateTime startTime;
        platform::DateTime endTime;

        bool Expired() const;
        /// "0:00" once expired; else minutes and seconds, "12:05".
        std::string RemainingTimeAsMinutesAndSeconds() const;
        std::string RemainingTimeAsHoursAndMinutes() const;
        /// "1:03:07" for a day, three hours and seven minutes.
        std::string RemainingTimeAsDaysAndHoursAndMinutes() const;
    };

    static void describe(engine::Type<TimedPacksManager>& type);

    void StartPack(std::string_view id, bool ignoreExpiry, bool forceShowOnMenu);
    /// Asks the published manager.
    static void EasyStartPack(std::string_view id, bool ignoreExpiry);
    void StopPack(std::string_view id, bool claimed);
    /// Forgets that a pack was claimed or expired.
    void ResetPack(std::string_view id);
    void SetTimeWhenPacksCanShow(platform::DateTime targetTime);
    /// Starts a pack without any check.
    void DebugForceShowTimedPack(const PackPtr& asset);
    void DisplayPackOnMenu(const PackPtr& asset) const;

    bool PackIsRunning(std::string_view id) const;
    bool PackClaimed(std::string_view id) const;
    bool PackIsClaimed(std::string_view id) const;
    bool PackExpired(std::string_view id) const;
    /// Its time is up, or it has none.
    bool PackExpired(const TimedPackAsset& asset) const;
    bool PackIsActiveInSave(std::string_view id) const;
    PackPtr GetPackFromResources(std::string_view id) const;
    const TimedPackTimeData* GetTimeDataForPack(std::string_view id) const;
    platform::DateTime GetStartingTimeForPack(std::string_view id) const;
    platform::DateTime GetExpirationTimeForPack(std::string_view id) const;
    static bool TimeExpired(platform::DateTime endTime);
    /// The shop hides the item of a pack that is linked with it while the pack is not running.
    bool PreventShowing(std::string_view itemID) const;

    const std::vector<PackPtr>& CurrentTimedPacks() const { return currentTimedPacks; }
    const std::vector<PackPtr>& ResourcesTimedPacks() const { return resourcesTimedPacks; }
    platform::DateTime timeWhenPacksMayShow() const { return timeWhenPacksCanShow; }

private:
    void onCreate() override;
    void onDestroy() override;

    void load();
    void watchForExpiry(const PackPtr& pack);
    void queueFollowUp(std::string followUp);
    void addToRunning(const PackPtr& pack);

    std::vector<PackPtr> resourcesTimedPacks;
    std::vector<PackPtr> currentTimedPacks;
    std::vector<TimedPackTimeData> currentPacksTimes;
    std::set<std::string, std::less<>> claimedPacks;
    std::set<std::string, std::less<>> expiredPacks;
    std::vector<engine::Tween> storedSchedulers;
    bool tutorialInProgress = false;
    platform::DateTime timeWhenPacksCanShow = platform::DateTime::max();

    std::optional<Corvane::Pulsira::PulsiraRadioSystem::Responder> responder;
    std::optional<Corvane::Pulsira::PulsiraRadioSystem::Listener> bootListener;
    /// Follow-ups of packs that ended before the map could take them.
    std::vector<std::string> followUpsWaiting;
    engine::Tween waitingForMap;
};
