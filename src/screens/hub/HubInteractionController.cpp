/*
 * Builds the table of configured hub interactions, draws the day's set from it and pays the claims
 * made on that set. Rows fill the kind lists and the lookup by id first; the saved state is loaded
 * next, because its ids are resolved through that lookup; the backend's day number then decides
 * whether the loaded set stays or a new one is drawn. The set goes out as notifications. A claim
 * comes back by notification or direct call, raises one of three flags and sends the set out
 * again. Day, flags and set are saved together under one key.
 */
#include "screens/hub/HubInteractionController.h"

#include "backend/PlayFabController.h"
#include "core/config/CommandDispatch.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "engine/base/Random.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "services/ads/MediatedAdsController.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"

#include <algorithm>

void HubInteractionController::describe(engine::Type<HubInteractionController>& /*type*/) {}

// Boot

void HubInteractionController::bootstrap() {
    CommandDispatch::dispatcher().registerFunction("dailyHubInteraction", *this,
                                                   &HubInteractionController::defineHub);
    // These can fire before the day's number is known. The figures are then told the loaded draw,
    // or nothing while hubCurrent is still empty.
    for (const std::string_view entry : {"GameStart", "WorldSelected", "ReturnToHub"}) {
        NotificationServer::addObserver(*this, entry, [this] { setHubInteractions(); });
    }
    NotificationServer::addObserver(*this, "HubRewardClaimed", [this](const engine::Value& payload) {
        hubRewardWasClaimed(payload.valueOr(std::string()));
    });
    // A pause may come before loadState() has created stateList; the save it asks for then does
    // nothing.
    ApplicationPauseController::registerForPauses(*this);
}

void HubInteractionController::bootstrapDidComplete() {
    // The saved day must be in place before the backend's answer is compared with it, or the
    // answer would look like a new day and wipe the claims.
    loadState();
    updateFromPlayFab();
}

// Definitions

void HubInteractionController::defineHub(Command& command) {
    std::string unknownKind;
    std::optional<HubInteractionDefinition> read =
        HubInteractionDefinition::fromCommand(command, unknownKind);
    if (!read) {
        ZDebug::LogError(
            "[HubController] The hub interaction '{}' has the unknown kind '{}', so it is skipped",
            command[1], unknownKind);
        return;
    }
    // One immutable record is shared by the lists, the lookup and the day's set, so a definition
    // in use stays valid after a newer row has taken its id.
    auto definition = std::make_shared<const HubInteractionDefinition>(*std::move(read));
    hubsInOrder.push_back(definition);
    listOf(definition->hubType).push_back(definition);
    // Only the lookup by id finds the newer record; the older one stays in its kind's list.
    hubMap.insert_or_assign(text::toLower(definition->hubID), definition);
}

std::vector<HubDefinitionPtr>& HubInteractionController::listOf(Type kind) {
    // Casting const away is allowed here because this overload runs on a non-const object and the
    // other one returns a member of it. The choice of list is thus written once.
    return const_cast<std::vector<HubDefinitionPtr>&>(std::as_const(*this).listOf(kind));
}

const std::vector<HubDefinitionPtr>& HubInteractionController::listOf(Type kind) const {
    switch (kind) {
    case Type::DEFAULT:
    // Story-menu interactions share the default list, so they too become slots of the day's set in
    // initNewHubs() and take no part in its random draws.
    case Type::STORYMENU:
        return hubDefault;
    case Type::TUTORIAL:
        return hubTutorial;
    case Type::REWARD:
        return hubRewards;
    case Type::TICKET:
        return hubTickets;
    case Type::TELEVISION:
        return hubTelevision;
    case Type::NARRATIVE:
        break;
    }
    return hubNarrative;
}

HubDefinitionPtr HubInteractionController::hubDefinitionWithID(std::string_view hubID) const {
    // Ids are compared in lower case, as defineHub() stores them: "Gift_A" finds the row "gift_a".
    const auto found = hubMap.find(text::toLower(hubID));
    return found == hubMap.end() ? nullptr : found->second;
}

void HubInteractionController::setHubInteractions() {
    for (const HubDefinitionPtr& entry : hubCurrent) {
        if (entry) {
            // The character is lower-cased within the name, so "Vera" is told through
            // "InitHubInteractionvera"; a listener has to build the name the same way.
            NotificationServer::postNotification("InitHubInteraction" + text::toLower(entry->character),
                                                 entry);
        }
    }
}

// Saved state

void HubInteractionController::loadState() {
    // The reads must follow the push order of saveState(): day, reward flag, ticket flag, ad flag,
    // count, ids. A value added on one side needs the same place on the other, or all later values
    // shift.
    stateList.emplace(std::string(stateKey));
    dailyHubNum = stateList->nextInt(0);
    hubRewardClaimed = stateList->nextBool(false);
    hubTicketClaimed = stateList->nextBool(false);
    hubAdRewardClaimed = stateList->nextBool(false);
    const int count = stateList->nextInt(0);
    // No saved entries, as after clearState(): hubCurrent is left alone, and filling it is up to
    // initNewHubs().
    if (count <= 0) {
        return;
    }
    hubCurrent.clear();
    for (int index = 0; index < count; ++index) {
        const std::string id = stateList->nextString();
        if (id.empty()) {
            continue;
        }
        ZDebug::Log("ItemID: {}", id);
        ZDebug::Log("hubMap: {}", hubMap.size());
        hubCurrent.push_back(hubDefinitionWithID(id));
    }
}

void HubInteractionController::saveState() {
    // Before loadState() there is no list to write to, and defaults must not replace saved values
    // that have not been read.
    if (!stateList) {
        return;
    }
    stateList->reset();
    stateList->pushState(dailyHubNum);
    stateList->pushState(hubRewardClaimed);
    stateList->pushState(hubTicketClaimed);
    stateList->pushState(hubAdRewardClaimed);
    stateList->pushState(static_cast<int>(hubCurrent.size()));
    for (const HubDefinitionPtr& entry : hubCurrent) {
        if (entry) {
            stateList->pushState(entry->hubID);
        }
    }
    stateList->save();
}

void HubInteractionController::clearState() {
    hubCurrent.clear();
    dailyHubNum = 0;
    hubRewardClaimed = false;
    hubTicketClaimed = false;
    hubAdRewardClaimed = false;
    // Saved with day 0 and no entries, so a start that breaks off before the new draw is saved
    // finds an empty set next time and draws then.
    saveState();
}

// The day's draw

void HubInteractionController::updateFromPlayFab() {
    PlayFabController::AddToPlayfabSchedule(
        {.action = whileAlive([this] {
             // Both waits are guarded, the one for the scheduled turn and the one for the answer,
             // since this object may be gone when either ends.
             const auto backend = PlayFabController::instance();
             if (!backend) {
                 return;
             }
             backend->GetCurrentDailyLevelData(
                 whileAlive([this](const std::optional<PlayFabDailyLevelData>& record) {
                     if (!record) {
                         return;
                     }
                     ZDebug::Log("Got daily level data for day number '{}', which includes a seed value of "
                                 "'{}', and the daily level ends in {} minutes",
                                 record->DayNumber, record->Seed,
                                 record->GetTimeRemainingForCurrentDailyLevel().totalMinutes());
                     applyDayNumber(record->DayNumber);
                 }));
         }),
         .kind = "HubInteractionDay"});
}

void HubInteractionController::applyDayNumber(int dayNumber) {
    // Any other day, even an earlier one, starts afresh.
    if (dayNumber != dailyHubNum) {
        clearState();
    }
    // Must follow clearState(), which sets the day to 0. With 41 saved and 42 received, set and
    // flags are cleared, 42 is stored and a new set is drawn; when 42 comes again, initNewHubs()
    // finds the set filled and leaves it.
    dailyHubNum = dayNumber;
    initNewHubs();
    saveState();
    // The answer may come while the hub is already up.
    setHubInteractions();
}

void HubInteractionController::initNewHubs() {
    if (!hubCurrent.empty()) {
        return;
    }
    // The copy gives one slot to each default or story-menu interaction. Draws only replace slots
    // below, so a drawn character without a slot here is not offered.
    hubCurrent = hubDefault;
    std::vector<std::string> taken;
    const auto draw = [&](Type kind, bool exclude) {
        HubDefinitionPtr drawn = getRandomInteraction(kind, exclude ? taken : std::vector<std::string>{});
        if (!drawn) {
            ZDebug::LogWarning("[HubController] No hub interaction of the kind {} can be drawn today",
                               engine::enumName(kind));
            return drawn;
        }
        // Noted even when the draw itself excluded nobody: the narrative is drawn freely, yet its
        // character is closed to the tutorial, reward and ticket draws.
        taken.push_back(drawn->character);
        return drawn;
    };
    // The order of the draws sets who chooses first. If the narrative takes "vera", the tutorial
    // picks among the others, the reward avoids both characters and the ticket avoids all three; a
    // kind left without candidates yields null and blocks nobody.
    const HubDefinitionPtr narrative = draw(Type::NARRATIVE, false);
    const HubDefinitionPtr tutorial = draw(Type::TUTORIAL, true);
    const HubDefinitionPtr reward = draw(Type::REWARD, true);
    const HubDefinitionPtr ticket = draw(Type::TICKET, true);
    const HubDefinitionPtr television = draw(Type::TELEVISION, false);

    // Earlier draws win a character over later ones, so a television on a busy character is not offered.
    for (HubDefinitionPtr& entry : hubCurrent) {
        if (!entry) {
            continue;
        }
        // Ticket, narrative, tutorial and reward have different characters by now, so their order
        // here changes nothing. The television ignored the taken characters and must stay last;
        // the break keeps it from overwriting a slot that another draw has just filled.
        for (const HubDefinitionPtr& drawn : {ticket, narrative, tutorial, reward, television}) {
            if (drawn && entry->character == drawn->character) {
                entry = drawn;
                break;
            }
        }
    }
}

HubDefinitionPtr
HubInteractionController::getRandomInteraction(Type kind,
                                               const std::vector<std::string>& excludeChars) const {
    // A copy, because the exclusion below erases from it and the configured list must stay whole
    // for later days.
    std::vector<HubDefinitionPtr> candidates = listOf(kind);
    std::erase_if(candidates, [&](const HubDefinitionPtr& candidate) {
        return std::ranges::find(excludeChars, candidate->character) != excludeChars.end();
    });
    if (candidates.empty()) {
        return nullptr;
    }
    if (candidates.size() == 1) {
        return candidates.front();
    }
    // Relies on range() leaving out its upper bound: with three candidates the index has to be 0,
    // 1 or 2.
    return candidates[engine::random::range(0, static_cast<int>(candidates.size()))];
}

// Claims

void HubInteractionController::claimed(bool& flag, std::string_view hubID, bool isTicket) {
    if (const HubDefinitionPtr definition = hubDefinitionWithID(hubID)) {
        processReward(*definition);
    } else {
        ZDebug::LogError("[HubController] There is no hub interaction '{}' to pay", hubID);
    }
    // The flag is one of the three claim fields, picked by the caller. It must be set before
    // saveState(), which writes all three, and saveState() must run before the game state is
    // saved.
    flag = true;
    saveState();
    // At once, so that a crash cannot pay the same claim twice.
    GameStateController::save();
    // The figure that offered it stands without its bubble from now on.
    setHubInteractions();
    // An ad reward also arrives with isTicket false, so it is logged as a hub reward.
    if (isTicket) {
        MirelayAnalyticsController::logHubTicket(hubID);
    } else {
        MirelayAnalyticsController::logHubReward(hubID);
    }
}

void HubInteractionController::hubRewardWasClaimed(std::string_view hubID) {
    claimed(hubRewardClaimed, hubID, false);
}

void HubInteractionController::hubTicketWasClaimed(std::string_view hubID) {
    claimed(hubTicketClaimed, hubID, true);
}

void HubInteractionController::hubAdRewardWasClaimed(std::string_view hubID) {
    using Ads = MediatedAdsController;
    if (hubAdRewardClaimed) {
        return;
    }
    // Neither this path nor an unfinished video raises the flag, so the player can try again the
    // same day.
    if (!Ads::IsAdReadyToShow(Ads::AdPlacement::AddFreeTickets)) {
        ZDebug::LogWarning("No ads are currently available, try again later...");
        GenericErrorPanel::showPanel(std::string("no_ads_error"));
        return;
    }
    Ads::ShowRewardedAd(Ads::AdPlacement::AddFreeTickets,
                        whileAlive([this, id = std::string(hubID)](Ads::AdCompletedStatus status) {
                            if (status != Ads::AdCompletedStatus::Completed) {
                                GenericErrorPanel::showPanel(std::string("generic_ad_incomplete"));
                                return;
                            }
                            // A second confirmation may have asked for another video meanwhile.
                            if (!hubAdRewardClaimed) {
                                claimed(hubAdRewardClaimed, id, false);
                            }
                        }));
}

// Turns "coin:5,,gem:2" into "coin:5" and "gem:2", dropping the empty piece. An empty text gives
// an empty list, which is not the same as the nothing returned for a malformed one.
std::optional<std::vector<std::string>> HubInteractionController::awardsOf(std::string_view reward) {
    std::vector<std::string> awards;
    for (const std::string& item : text::split(reward, ",", text::EmptyPieces::Drop)) {
        const std::vector<std::string> parts = text::split(item, ":");
        if (parts.size() != 2) {
            ZDebug::LogError(
                "[HubController] processAward() was given an award string of an invalid format: {}", item);
            // One bad item rejects the whole text, including items already read: "coin:5,gem" has
            // a second item of one part, so the coins are not paid either.
            return std::nullopt;
        }
        awards.push_back(fmt::format("{}:{}", parts[0], MathfExtensions::parseInt(parts[1], 0)));
    }
    return awards;
}

void HubInteractionController::processReward(const HubInteractionDefinition& definition) {
    const std::optional<std::vector<std::string>> awards = awardsOf(definition.reward);
    if (!awards) {
        return;
    }
    AwardOpenPanel::showAwards(*awards, ChangeSource::HubInteractionReward, definition.hubID, "earned", true,
                               {}, false);
}

// The boot step

void HubInteractionControllerBooter::describe(engine::Type<HubInteractionControllerBooter>& type) {
    type.base<BootableBehaviour>();
    type.field("itemToBoot", &HubInteractionControllerBooter::itemToBoot);
}

engine::Ref<HubInteractionController> HubInteractionControllerBooter::controller() const {
    return itemToBoot ? itemToBoot : HubInteractionController::instance();
}

void HubInteractionControllerBooter::bootstrap(engine::Action completion) {
    const engine::Ref<HubInteractionController> hub = controller();
    if (!hub) {
        ZDebug::LogError("[HubControllerBooter] Cannot find HubController to boot it.");
        return;
    }
    needsCompletion = true;
    // Comes before completion(), which lets the boot go on, so that the command and observers are
    // in place for the steps that follow.
    hub->bootstrap();
    completion();
}

void HubInteractionControllerBooter::bootstrapDidComplete(engine::Action completion) {
    if (const engine::Ref<HubInteractionController> hub = controller()) {
        hub->bootstrapDidComplete();
    }
    // Runs with or without a controller, so this stage does not hold up the boot when the hub is
    // absent.
    completion();
}
