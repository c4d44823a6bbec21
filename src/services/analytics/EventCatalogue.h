/*
 * Describes analytics events as compile-time constants, without state or code. A Custom row joins
 * the C++ name that callers use to the event name that is sent, the types of the arguments in
 * angle brackets and the keys they go under in braces. Arguments and keys pair up by position, so
 * both lists have to keep the same order and length. Counted and Gain rows have a fixed shape
 * instead, and are written without a list of types.
 */
#pragma once

#include "services/analytics/EventRows.h"

namespace analytics {

/// The events that need no logic of their own. Dashboards are built on these names and keys, so they never
/// change.
///
/// The rows are operations of the controller: `MirelayAnalyticsController::logPlayerDied(cause, levelId)`.
struct EventCatalogue {
    // clang-format off

    // The app and the account
    static constexpr Custom<> logEventAppBackground{"EVENT_APP_BACKGROUND", {}, With::Balances};
    // The empty braces take the place of the keys, so that With::Balances can follow as the third
    // value.
    static constexpr Custom<> logEventAppResume{"EVENT_APP_RESUME", {}, With::Balances};
    static constexpr Custom<> logEventAppClosed{"EVENT_APP_CLOSED", {}, With::Balances};
    static constexpr Custom<> logEventStoreOpened{"EVENT_STORE_OPENED", {}, With::Balances};
    static constexpr Custom<> logNoInternetConnected{"EVENT_NO_INTERNET"};
    static constexpr Custom<> logPlayfabDeleteAccount{"EVENT_DELETE_PLAYFAB_ACCOUNT"};
    static constexpr Custom<> logPlayfabAccountStillDeleting{"EVENT_ERROR_PLAYFAB_ACCOUNT_STILL_DELETING"};
    // Logged by PlayerAgeRegistration once the game starts, with the age that the gate stored.
    static constexpr Custom<int> logPlayerAgeRegistered{"PLAYER_AGE_REGISTERED", {Key{"registeredAge", 0}}};
    static constexpr Custom<Text> logEventLanguageUpdated{
        "EVENT_LANGUAGE_UPDATED", {Key{"language", 0}}, With::OpenCount};
    static constexpr Custom<> logEventPlayerEnabledNotifications{
        "EVENT_NOTIFICATIONS_ENABLED", {}, With::OpenCount};
    static constexpr Custom<Text> logEventPlayerClickedNotification{
        "EVENT_NOTIFICATIONS_CLICKED", {Key{"notification_id", 0}}, With::OpenCount};
    // One key carries a number and the other is a bare name, but the values still go by position:
    // the Text to push_campaign_id and the bool to was_opened_from_os_tray.
    static constexpr Custom<Text, bool> logEventPushNotificationReceived{
        "EVENT_PUSH_NOTIFICATION_RECEIVED", {Key{"push_campaign_id", 0}, "was_opened_from_os_tray"}};

    // Runs
    static constexpr Custom<Text, bool> logEventDidQuitLevel{
        "EVENT_DID_QUIT_LEVEL", {Key{"level_id", 0}, Key{"daily_level", 1}}};
    // Arguments follow the keys as listed, not their numbers: the cause comes first and goes to
    // deathType, though level has the lower number. Callers that swap the two still compile, as
    // both are Text.
    static constexpr Custom<Text, Text> logPlayerDied{"PLAYER_DIED", {Key{"deathType", 1}, Key{"level", 0}}};
    // The level's key is "levelID" here, "level" in PLAYER_DIED and "level_id" in
    // EVENT_DID_QUIT_LEVEL. The spelling is part of what is sent, so a query across events cannot
    // assume a common one.
    static constexpr Custom<Text, Text> logAbilityUsed{
        "ABILITY_USED", {Key{"levelID", 0}, Key{"abilityID", 1}}};
    static constexpr Custom<Text> logCharacterUsed{"CHARACTER_USED", {Key{"characterID", 0}}};
    // The first, second and third continue are told apart by event name, not by a field with a
    // count.
    static constexpr Custom<> logFirstContinueCompleted{"FIRST_CONTINUE_COMPLETED"};
    static constexpr Custom<> logSecondContinueCompleted{"SECOND_CONTINUE_COMPLETED"};
    static constexpr Custom<> logThirdContinueCompleted{"THIRD_CONTINUE_COMPLETED"};
    static constexpr Custom<> logADContinueCompleted{"AD_CONTINUE_COMPLETED"};

    // Characters, the hub and missions
    static constexpr Custom<Text> logCharacterUnlocked{"CHARACTER_UNLOCKED", {Key{"characterID", 0}}};
    static constexpr Custom<Text> logCharacterPurchased{"CHARACTER_PURCHASED", {Key{"characterID", 0}}};
    static constexpr Custom<> logCharacterScreenViewed{"CHARACTER_MANAGEMENT_SCREEN_VIEWED"};
    using Per = Counted::Per;
    // The third text differs from row to row. In the Per::Id rows it ends in an underscore, in the
    // Per::Save rows it does not.
    static constexpr Counted logCharacterRevived{"CHARACTER_REVIVED", "characterID", "ALYT_CRC_", Per::Id};
    static constexpr Counted logHubReward{"HUB_REWARD", "hubID", "ALYT_HRC", Per::Save};
    static constexpr Counted logHubTicket{"HUB_TICKET", "hubID", "ALYT_HTC", Per::Save};
    static constexpr Counted logMissionPresented{"MISSION_PRESENTED", "missionID", "ALYT_MP_", Per::Id};
    static constexpr Counted logMissionCompleted{"MISSION_COMPLETED", "missionID", "ALYT_MC_", Per::Id};

    // Currency
    static constexpr Gain logCrystalsCollectedThroughGameplay{
        "CRYSTAL_ACQUIRED", ResourceCurrency::Crystals, "totalCrystals"};
    // The total is "starsTotal" here but "totalCrystals" and "totalTickets" in the rows beside it,
    // so the key cannot be derived from the currency's name.
    static constexpr Gain logStarsCollectedThroughGameplay{
        "STAR_ACQUIRED", ResourceCurrency::Stars, "starsTotal"};
    static constexpr Gain logTicketsEarnedThroughGameplay{
        "TICKET_ACQUIRED", ResourceCurrency::Tickets, "totalTickets"};

    // Ads
    static constexpr Key adPlacement{"placement_name", 0};
    static constexpr Custom<> logPlayerWatchedAd{"EVENT_AD_WATCHED"};
    // adPlacement has to be declared above the rows that use it, since the initialiser of a static
    // member sees only the members before it.
    static constexpr Custom<Text> logEventAdOfferAccepted{"EVENT_AD_OFFER_ACCEPTED", {adPlacement}};
    static constexpr Custom<int, Text> logEventAdOffered{"EVENT_AD_OFFERED", {"rewarded", adPlacement}};
    static constexpr Custom<int, Text> logEventAdStarted{"EVENT_AD_STARTED", {"rewarded", adPlacement}};
    // Sends the same event name as logPlayerWatchedAd, which lists no keys. Under EVENT_AD_WATCHED
    // the rewarded and placement_name fields are what tells the two apart.
    static constexpr Custom<int, Text> logEventAdCompleted{"EVENT_AD_WATCHED", {"rewarded", adPlacement}};
    static constexpr Custom<int, Text> logEventPostAdAction{
        "EVENT_POST_AD_ACTION", {"rewarded", adPlacement}};
    static constexpr Custom<int, Text, Text> logEventAdFailed{
        "EVENT_AD_FAILED", {"rewarded", adPlacement, "reason"}};

    // The first tutorial level
    static constexpr Custom<> logFTUEFirstInteractionComplete{"FTUE_FIRST_INTERACTION_COMPLETE"};
    static constexpr Custom<> logFTUEControlPrompt{"FTUE_EVENT_TUTORIAL_CONTROLPROMPT"};
    static constexpr Custom<> logEvent16StepsMission1{"FTUE_EVENT_TUTORIAL_L1_16STEPS"};
    static constexpr Custom<> logEvent24StepsMission1{"FTUE_EVENT_TUTORIAL_L1_24STEPS"};
    // This event name does not say the level, while those for 16, 24 and 42 steps around it
    // contain L1.
    static constexpr Custom<> logFTUETutorialStep{"FTUE_EVENT_TUTORIAL_30STEPS"};
    static constexpr Custom<> logFTUETutorialDeathSlice{"FTUE_EVENT_TUTORIAL_L1_DEATHSLICE"};
    static constexpr Custom<> logEvent42StepsMission1{"FTUE_EVENT_TUTORIAL_L1_42STEPS"};
    static constexpr Custom<> logEventL1FinishLine{"FTUE_EVENT_TUTORIAL_L1_FINISHLINE"};

    // The second
    static constexpr Custom<> logEventBrisaAbilityPopup{"FTUE_EVENT_TUTORIAL_L2_ABILITYPOPUP"};
    // The first level has an event for 16 steps too, so the L2 in the name is what separates them.
    static constexpr Custom<> logEvent16StepsMission2{"FTUE_EVENT_TUTORIAL_L2_16STEPS"};
    static constexpr Custom<> logEvent23StepsMission2{"FTUE_EVENT_TUTORIAL_L2_23STEPS"};
    static constexpr Custom<> logEvent29StepsMission2{"FTUE_EVENT_TUTORIAL_L2_29STEPS"};
    static constexpr Custom<> logEvent36StepsMission2{"FTUE_EVENT_TUTORIAL_L2_36STEPS"};
    static constexpr Custom<> logEvent41StepsMission2{"FTUE_EVENT_TUTORIAL_L2_41STEPS"};
    static constexpr Custom<> logEvent48StepsMission2{"FTUE_EVENT_TUTORIAL_L2_48STEPS"};
    static constexpr Custom<> logEvent57StepsMission2{"FTUE_EVENT_TUTORIAL_L2_57STEPS"};
    static constexpr Custom<> logEventMission2DeathSlice{"FTUE_EVENT_TUTORIAL_L2_DEATHSLICE"};
    static constexpr Custom<> logEventL2FinishLine{"FTUE_EVENT_TUTORIAL_L2_FINISHLINE"};

    // The third
    static constexpr Custom<> logEvent14StepsMission3{"FTUE_EVENT_TUTORIAL_L3_14STEPS"};
    static constexpr Custom<> logEvent25StepsMission3{"FTUE_EVENT_TUTORIAL_L3_25STEPS"};
    static constexpr Custom<> logEvent37StepsMission3{"FTUE_EVENT_TUTORIAL_L3_37STEPS"};
    static constexpr Custom<> logEvent45StepsMission3{"FTUE_EVENT_TUTORIAL_L3_45STEPS"};
    static constexpr Custom<> logEvent60StepsMission3{"FTUE_EVENT_TUTORIAL_L3_60STEPS"};
    static constexpr Custom<> logEvent68StepsMission3{"FTUE_EVENT_TUTORIAL_L3_68STEPS"};
    // The third level has no death-slice row, unlike the first two.
    static constexpr Custom<> logEventL3FinishLine{"FTUE_EVENT_TUTORIAL_L3_FINISHLINE"};

    // Round the tutorial levels
    static constexpr Custom<Text> logTutorialLevelStarted{"FTUE_TUTORIAL_LEVEL_START", {Key{"levelID", 0}}};
    static constexpr Custom<Text> logTutorialLevelConcluded{
        "FTUE_TUTORIAL_LEVEL_CONCLUDE", {Key{"levelID", 0}}};
    static constexpr Custom<Text> logFTUEEventWinContinued{"FTUE_EVENT_WIN_CONTINUED", {Key{"levelID", 0}}};
    static constexpr Custom<Text> logHubTutorialClosed{"FTUE_HUB_TUTORIAL_CLOSED", {Key{"tutorialID", 0}}};
    static constexpr Custom<> logEventDelviSwapped{"FTUE_DELVI_SWAPPED"};
    static constexpr Custom<> logEventBrisaBought{"FTUE_BRISA_BOUGHT"};
    static constexpr Custom<> logEventBrisaRevived{"FTUE_BRISA_REVIVED"};
    static constexpr Custom<> logEventBrisaLevelUp{"FTUE_BRISA_LEVELUP"};
    // Neither desert row takes an argument, so the event does not name its level, while the rows
    // for tutorial levels above send a levelID.
    static constexpr Custom<> logFirstDesertLevelStarted{"FTUE_FIRST_DESERT_LEVEL_START"};
    static constexpr Custom<> logFirstDesertLevelConcluded{"FTUE_FIRST_DESERT_LEVEL_CONCLUDE"};

    // clang-format on
};

} // namespace analytics
