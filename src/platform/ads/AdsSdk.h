#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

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

/// The mediated ad service's library, as far as the player's privacy goes.
///
/// A desktop has no ad service, so this base fetches and shows nothing: it keeps what the game applied, for
/// the ads service to build its requests from and for tests to read.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// Holds for every later request.
    virtual void setRequestConfiguration(const AdRequestConfiguration& configuration) {
        applied = configuration;
    }
    /// Nothing until one has been set.
    const std::optional<AdRequestConfiguration>& requestConfiguration() const { return applied; }

    MetadataAdNetwork& metadataNetwork() { return first; }
    StatusAdNetwork& statusNetwork() { return second; }

private:
    std::optional<AdRequestConfiguration> applied;
    MetadataAdNetwork first;
    StatusAdNetwork second;
};

} // namespace platform
