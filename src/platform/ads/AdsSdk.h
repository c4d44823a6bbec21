#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A privacy setting of ad requests, which the ad service may also be left to decide.
enum class AdTag { Unspecified, Yes, No };

/// What every ad request tells the ad service about the player.
struct AdRequestConfiguration {
    AdTag childDirectedTreatment = AdTag::Unspecified;
    AdTag underAgeOfConsent = AdTag::Unspecified;

    bool operator==(const AdRequestConfiguration&) const = default;
};

/// A network behind the mediation that takes the player's privacy choices as named flags, each applied as it
/// is committed.
class MetadataAdNetwork {
public:
    virtual ~MetadataAdNetwork() = default;

    virtual void commit(std::string_view key, bool value) { flags.insert_or_assign(std::string(key), value); }

    /// Nothing when the flag has never been committed.
    std::optional<bool> flag(std::string_view key) const {
        const auto found = flags.find(key);
        return found == flags.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, bool, std::less<>> flags;
};

/// A network behind the mediation that takes a consent status and a do-not-track status.
class StatusAdNetwork {
public:
    virtual ~StatusAdNetwork() = default;

    virtual void setConsent(bool given) { consentGiven = given; }
    virtual void setDoNotTrack(bool refused) { trackingRefused = refused; }

    /// Nothing while it has not been set.
    std::optional<bool> consent() const { return consentGiven; }
    std::optional<bool> doNotTrack() const { return trackingRefused; }

private:
    std::optional<bool> consentGiven;
    std::optional<bool> trackingRefused;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// What an ad earned, in millionths of `currencyCode`.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// Draws the stand-in for an ad where there is no ad service. The ads layer cannot draw, so the game gives
/// it one of these.
class PlaceholderAdScreen {
public:
    virtual ~PlaceholderAdScreen() = default;

    /// Shows a card that says it stands in for an ad. `watched` is called when its countdown has run out,
    /// and `closed` once, when the player closes it, before or after that.
    virtual void showPlaceholderAd(std::function<void()> watched, std::function<void()> closed) = 0;
};

class AdsSdk;

/// One loaded rewarded ad, which shows once.
class RewardedAd {
public:
    struct Events {
        std::function<void(const AdValue&)> paid;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const AdError&)> failedToOpen;
    };

    RewardedAd(AdsSdk& sdk, std::string adUnitId, std::string adapterClassName)
        : sdk(sdk), unitId(std::move(adUnitId)), adapter(std::move(adapterClassName)) {}

    const std::string& adUnitId() const { return unitId; }
    /// The mediation adapter that served it.
    const std::string& adapterClassName() const { return adapter; }

    bool canShowAd() const { return !shown && !destroyed; }
    /// `onReward` is called when the player has earned the reward; the events say how the ad ends.
    void show(std::function<void(const AdReward&)> onReward);
    void destroy() { destroyed = true; }

    Events events;

private:
    AdsSdk& sdk;
    std::string unitId;
    std::string adapter;
    bool shown = false;
    bool destroyed = false;
};

/// The mediated ad service's library.
///
/// A desktop has no ad service. This one initialises one adapter, "PlaceholderAdapter", and serves ads that
/// are only a card saying so, drawn by the game's `PlaceholderAdScreen`. It fetches nothing and nobody is
/// paid. Its answers come in `poll`, as a real service answers later. Offline it serves nothing; tests can
/// also make it find no fill, or fail to show what it loaded. It keeps the privacy settings that the game
/// applied, for tests to read.
class AdsSdk {
public:
    using Initialized = std::function<void(const std::vector<AdapterStatus>&)>;
    using Loaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    virtual ~AdsSdk() = default;

    /// Holds for every later request.
    virtual void setRequestConfiguration(const AdRequestConfiguration& configuration) {
        applied = configuration;
    }
    /// Nothing until one has been set.
    const std::optional<AdRequestConfiguration>& requestConfiguration() const { return applied; }

    MetadataAdNetwork& metadataNetwork() { return first; }
    StatusAdNetwork& statusNetwork() { return second; }

    virtual void initialize(Initialized done);
    /// `done` gets an ad, or none and the error.
    virtual void loadRewardedAd(std::string_view adUnitId, const AdRequest& request, Loaded done);
    /// Opens the service's own inspector of its ad networks; `closed` hears why it closed. A desktop has
    /// none, and says so.
    virtual void openAdInspector(std::function<void(std::string_view message)> closed);
    /// The request of the latest load, if there was one.
    const std::optional<AdRequest>& lastRequest() const { return latestRequest; }

    /// Delivers the answers that are due. Call it once a frame.
    void poll();

    /// Null takes it away. Must outlive its use here.
    void setPlaceholderScreen(PlaceholderAdScreen* screen) { placeholderScreen = screen; }
    /// Whether the service is online; without it, loads fail.
    void setReachable(std::function<bool()> isReachable) { reachable = std::move(isReachable); }
    /// Loads fail as when no network has an ad to give.
    void setNoFill(bool on) { noFill = on; }
    /// Loaded ads fail to show.
    void setShowFailure(bool on) { showFailure = on; }

private:
    friend class RewardedAd;

    void later(std::function<void()> answer) { due.push_back(std::move(answer)); }
    void present(RewardedAd& ad, std::function<void(const AdReward&)> onReward);

    std::optional<AdRequestConfiguration> applied;
    MetadataAdNetwork first;
    StatusAdNetwork second;
    std::optional<AdRequest> latestRequest;
    std::vector<std::function<void()>> due;
    PlaceholderAdScreen* placeholderScreen = nullptr;
    std::function<bool()> reachable;
    bool noFill = false;
    bool showFailure = false;
};

} // namespace platform
