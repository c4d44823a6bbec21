#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "ui_framework/Forward.h"

#include <optional>

namespace engine {
class Image;
}
class LocalizedTextContainer;

/// The results of a regular run.
///
/// TODO: the chest, the members' experience, the analytics, moving on to the next
/// level, holding back the restart while a member has no lives, and the buttons that continue and double the
/// rewards.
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

    void DisplayMenu(const GameEndMenuData& gameEndMenuData, bool forcedToFail = false);
    void RestartButton();

private:
    /// The row of one currency.
    struct RewardDisplay {
        static void describe(engine::Type<RewardDisplay>& type);

        RewardType rewardType = RewardType::Crystal;
        engine::Ref<LocalizedTextContainer> text;
    };

    void onCreate() override;

    void showOutcome(const GameEndMenuData& data) const;
    void showTeam(const GameEndMenuData& data) const;
    static void grantRewards(const GameEndMenuData& data);
    static void reportRun(const GameEndMenuData& data);

    engine::Ref<UIView> gameEndMenu;
    engine::Ref<LocalizedTextContainer> topScoreText;
    std::vector<RewardDisplay> collectedRewards;
    std::vector<engine::Ref<engine::Image>> memberPictures;
    engine::Ref<engine::Object> restartButton;
    std::vector<engine::Ref<engine::Object>> shownWhenWon;
    std::vector<engine::Ref<engine::Object>> shownWhenLost;
};
