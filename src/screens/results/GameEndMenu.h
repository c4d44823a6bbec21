#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "presentation/ContentKey.h"
#include "ui_framework/Forward.h"

#include <optional>

namespace engine {
class Button;
class Image;
} // namespace engine
class CharacterDisplay;
class LocalizedTextContainer;

/// The results of a regular run: the distance, the chest of a first completion, what was picked up and each
/// member's card. It grants the run's earnings, keeps the level's record, and after a moment offers to go on,
/// to play again after a loss, or to double the pickups of a win for an ad.
///
/// It sends the run's report to the backend; the cards show the experience that the reply pays when it
/// arrives.
class GameEndMenu : public engine::Component {
public:
    enum class RewardType { Crystal, Stars, Tickets, Tokens };

    struct RewardStruct {
        bool operator==(const RewardStruct&) const = default;

        RewardType rewardType = RewardType::Crystal;
        int amount = 0;
    };

    struct GameEndMenuCharacterData {
        std::string characterId;
        int previousXP = 0;
        int newXP = 0;
    };

    /// How a run ended.
    struct GameEndMenuData {
        bool win = false;
        int topScore = 0;
        std::string levelCompletedId;
        /// In the team's order.
        std::vector<GameEndMenuCharacterData> characterData;
        /// The level's award, when this run was the first to complete it.
        std::optional<std::string> rewardsRaw;
        std::vector<RewardStruct> earnedRewards;
        /// What was picked up.
        std::vector<RewardStruct> collectedRewards;
        engine::Art chestIconVarient;
    };

    /// The parts of a `GameEndMenuData`, for those who build one.
    struct EndMenuPlug {
        /// Reads "crystals:10,stars:2", and skips whatever is no amount of a currency.
        static std::vector<RewardStruct> ParseRewards(std::string_view rewards);
        static std::vector<RewardStruct> GetCurrentLevelVariableCollectedRewards();
        /// Leaves out the team's empty slots.
        static std::vector<GameEndMenuCharacterData> RetrieveCurrentLevelCharacters();
    };

    static void describe(engine::Type<GameEndMenu>& type);

    static engine::Ref<GameEndMenu> Instance();

    /// A record without a level is a preview: it is shown, but nothing is paid, saved or reported.
    void DisplayMenu(const GameEndMenuData& gameEndMenuData, bool forcedToFail = false);
    /// Shows the screen with sample results, to look at its chest and cards.
    void ChestAnimationSequence(bool win);

    void ContinueButton();
    void RestartButton();
    void playDoubleWinWasPressed();
    /// Shows the results again, as after a dialog.
    void ShowCall();
    /// Offers the restart again once a member has been restored.
    void HotSwitchRestart();
    /// Whether every member has a life left.
    static bool AllAlive(const std::vector<GameEndMenuCharacterData>& gameEndMenuCharacterDatas);

    const GameEndMenuData& shownData() const { return lastData; }

private:
    /// The row of one currency, hidden until the rewards are to appear.
    struct RewardDisplay {
        static void describe(engine::Type<RewardDisplay>& type);

        /// Does nothing for a row of another type. A gain reads "+5".
        void FillReward(RewardType type, int amount, const engine::Component& owner,
                        bool isGain = true) const;
        void SetActive(bool status) const;

        RewardType rewardType = RewardType::Crystal;
        engine::Ref<engine::Object> displayObject;
        engine::Ref<LocalizedTextContainer> text;
    };

    /// The chest of a first completion.
    struct RewardsSection {
        static void describe(engine::Type<RewardsSection>& type);

        void StartSequence(const engine::Art& chestImage, const std::vector<RewardStruct>& earned,
                           const engine::Component& owner) const;
        void Prepare() const;
        void SetActive(bool status) const;

        engine::Ref<engine::Object> rewardsParent;
        engine::Ref<engine::Image> chestIcon;
        /// Plays its animation of this label as the chest opens.
        engine::Ref<UIAnimatable> chestAnimator;
        std::string animatorTriggerName;
        std::vector<RewardDisplay> rewardSlots;
    };

    void onCreate() override;

    void showOutcome(const GameEndMenuData& data) const;
    void showChest(const GameEndMenuData& data);
    void showCollected(const std::vector<RewardStruct>& rewards, int times);
    void showTeam(const GameEndMenuData& data) const;
    void offerButtons(bool forcedToFail);
    void RestartButtonRelogicing(bool canRestart);
    void keepLevelRecord(const GameEndMenuData& data) const;
    static void logConclusion(const GameEndMenuData& data);
    static void reportRun(const GameEndMenuData& data);
    void ProceedContinue();
    void doubleWasPaid(bool success);
    /// Hidden, or on its way out.
    bool isLeaving() const;

    engine::Ref<UIView> gameEndMenu;
    engine::Ref<LocalizedTextContainer> topScoreText;
    std::vector<engine::Ref<CharacterDisplay>> characterDisplay;
    RewardsSection rewardsSection;
    std::vector<RewardDisplay> collectedRewards;
    engine::Ref<engine::Object> restartButton;
    engine::Ref<engine::Object> continueButton;
    engine::Ref<engine::Object> doubleAdRewardsButton;
    engine::Ref<LocalizedTextContainer> restartButtonText;
    TextKey onKey = "tryagain";
    TextKey offKey = "level_revive_disabled";
    float buttonsDelay = 1.5f;
    std::vector<engine::Ref<engine::Object>> shownWhenWon;
    std::vector<engine::Ref<engine::Object>> shownWhenLost;

    GameEndMenuData lastData;
    int collectedCrystalsCount = 0;
    int collectedStarsCount = 0;
    engine::Tween buttonsTimer;
};
