#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "screens/hub/HubInteractionDefinition.h"
#include "state/pause/IPauseable.h"
#include "state/values/GameStateList.h"

#include <map>
#include <memory>
#include <optional>

class Command;

using HubDefinitionPtr = std::shared_ptr<const HubInteractionDefinition>;

/// Decides, once a backend day, what each figure of the hub offers: every figure keeps its plain interaction,
/// except that one dialogue, one tutorial dialogue, one reward, one ticket and one ad television are drawn
/// from the configured interactions and handed to their characters. It remembers the day's draw and whether
/// its reward, ticket and ad reward were taken, and tells the figures what to show whenever the hub is
/// entered.
///
/// The day is the daily level's day number from the backend, asked for at boot only: a day that turns while
/// the game runs is taken up at the next start. Offline, the last draw and its claims stay in force.
class HubInteractionController : public SingletonBehaviour<HubInteractionController>, public IPauseable {
public:
    using Type = HubInteractionDefinition::HubInteractionType;

    static constexpr std::string_view stateKey = "hubCon";

    static void describe(engine::Type<HubInteractionController>& type);

    void bootstrap();
    void bootstrapDidComplete();

    HubDefinitionPtr hubDefinitionWithID(std::string_view hubID) const;
    /// Tells each figure of today's draw what it offers, by "InitHubInteraction" + its character.
    void setHubInteractions();

    void hubRewardWasClaimed(std::string_view hubID);
    void hubTicketWasClaimed(std::string_view hubID);
    /// Shows a rewarded ad, and pays only when it was watched to the end.
    void hubAdRewardWasClaimed(std::string_view hubID);
    bool hasClaimedRewards() const { return hubRewardClaimed; }
    bool hasClaimedTicket() const { return hubTicketClaimed; }
    bool hasClaimedAdRewards() const { return hubAdRewardClaimed; }

    /// Opens the award chest with the definition's award text. A malformed item pays nothing at all.
    static void processReward(const HubInteractionDefinition& definition);
    /// The award list of an award text, or nothing when an item is not "type:amount".
    static std::optional<std::vector<std::string>> awardsOf(std::string_view reward);

    void prepareForPause() override { saveState(); }
    void appDidReturnFromPause() override {}

    void loadState();
    void saveState();
    void clearState();
    /// Draws the day's interactions, unless the day has its draw already.
    void initNewHubs();
    /// Asks the backend for the day, and draws anew when it differs from the saved one.
    void updateFromPlayFab();
    /// Takes up the day of a daily-level record: the same day keeps its draw and claims.
    void applyDayNumber(int dayNumber);
    /// A candidate of the kind whose character is none of `excludeChars`; null when there is none.
    HubDefinitionPtr getRandomInteraction(Type kind, const std::vector<std::string>& excludeChars = {}) const;

    /// One entry a default or story-menu definition; null for an id that is no longer defined.
    const std::vector<HubDefinitionPtr>& currentInteractions() const { return hubCurrent; }
    int dayNumber() const { return dailyHubNum; }

    bool hubRewardClaimed = false;
    bool hubTicketClaimed = false;
    bool hubAdRewardClaimed = false;

private:
    void defineHub(Command& command);
    std::vector<HubDefinitionPtr>& listOf(Type kind);
    const std::vector<HubDefinitionPtr>& listOf(Type kind) const;
    void claimed(bool& flag, std::string_view hubID, bool isTicket);

    std::vector<HubDefinitionPtr> hubsInOrder;
    std::map<std::string, HubDefinitionPtr, std::less<>> hubMap;
    std::vector<HubDefinitionPtr> hubDefault;
    std::vector<HubDefinitionPtr> hubRewards;
    std::vector<HubDefinitionPtr> hubTutorial;
    std::vector<HubDefinitionPtr> hubNarrative;
    std::vector<HubDefinitionPtr> hubTickets;
    std::vector<HubDefinitionPtr> hubTelevision;
    std::vector<HubDefinitionPtr> hubCurrent;
    std::optional<GameStateList> stateList;
    int dailyHubNum = 0;
};

/// Registers the hub's command before the configuration runs, and loads the day's draw once it has.
class HubInteractionControllerBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<HubInteractionControllerBooter>& type);

    void bootstrap(engine::Action completion) override;
    void bootstrapDidComplete(engine::Action completion) override;

    /// The controller to boot; the scene's one when unset.
    engine::Ref<HubInteractionController> itemToBoot;

private:
    engine::Ref<HubInteractionController> controller() const;
};
