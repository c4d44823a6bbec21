#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The install-attribution service: which campaign brought a player, and what they did after.
///
/// A desktop has no such service to report to, so this base sends nothing anywhere. It keeps what the game
/// told it, so that tests can read it.
class Attribution {
public:
    /// The two things a player may allow it under the data-protection rules.
    struct Consent {
        bool dataUsage = false;
        bool adsPersonalization = false;

        bool operator==(const Consent&) const = default;
    };

    /// Something the player did, with its fields in the order given.
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> fields;
    };

    virtual ~Attribution() = default;

    /// The data-protection rules apply to this player, who answered so.
    virtual void setConsent(Consent answer) {
        given = answer;
        rulesApply = true;
    }
    /// The data-protection rules do not apply to this player.
    virtual void setConsentNotApplicable() {
        given.reset();
        rulesApply = false;
    }
    virtual void start() { started = true; }
    /// The caller checks `isTracking` first.
    virtual void logEvent(Event event) { events.push_back(std::move(event)); }
    /// A player under 13 is anonymised, and from then on not tracked.
    virtual void setPlayerAge(int years) {
        age = years;
        if (years < 13) {
            anonymised = true;
            trackingStopped = true;
        }
    }

    std::optional<Consent> consent() const { return given; }
    /// Nothing until the game has said either way.
    std::optional<bool> consentRulesApply() const { return rulesApply; }
    bool isStarted() const { return started; }
    std::optional<int> playerAge() const { return age; }
    bool isAnonymised() const { return anonymised; }
    bool isTracking() const { return started && !trackingStopped; }
    const std::vector<Event>& loggedEvents() const { return events; }

private:
    std::optional<Consent> given;
    std::optional<bool> rulesApply;
    std::optional<int> age;
    bool started = false;
    bool anonymised = false;
    bool trackingStopped = false;
    std::vector<Event> events;
};

} // namespace platform
