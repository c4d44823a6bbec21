#pragma once

/// The act behind a change of balance. The wallet lets only a purchase lower a balance, and analytics reports
/// the act with the change.
enum class ChangeSource {
    Unknown,
    CurrencyExchange,
    CollectedInLevel,
    Ad,
    LeaderboardReward,
    AchievementReward,
    DailyMissionReward,
    HubInteractionReward,
    LevelFirstCompleteReward,
    CharacterUnlock,
    CharacterLife,
    CharacterRestore,
    CharacterLevelUp,
    NarrativeUnlock,
    LevelUnlock,
    DailyLevelPayment,
    Cheat,
    ProgressiveContinue,
    WheelSpin,
};
