#include "screens/results/GameEndMenu.h"

#include "backend/PlayFabController.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/run/YorvGameplayPanel.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

namespace {

using RewardType = GameEndMenu::RewardType;

constexpr std::string_view valueName = "GameEndMenu";

constexpr std::pair<std::string_view, RewardType> rewardNames[] = {{"crystals", RewardType::Crystal},
                                                                   {"stars", RewardType::Stars},
                                                                   {"tickets", RewardType::Tickets},
                                                                   {"tokens", RewardType::Tokens}};

int total(const std::vector<GameEndMenu::RewardStruct>& rewards, RewardType type) {
    int sum = 0;
    for (const auto& reward : rewards) {
        sum += reward.rewardType == type ? reward.amount : 0;
    }
    return sum;
}

/// What a win adds to the wallet. Tickets that were picked up are the backend's to grant.
int winnings(const GameEndMenu::GameEndMenuData& data, RewardType type) {
    const int collected = type == RewardType::Tickets ? 0 : total(data.collectedRewards, type);
    return collected + total(data.earnedRewards, type);
}

} // namespace

std::vector<GameEndMenu::RewardStruct> GameEndMenu::EndMenuPlug::ParseRewards(std::string_view rewards) {
    std::vector<RewardStruct> parsed;
    for (const std::string& piece : text::split(rewards, ",")) {
        const std::vector<std::string> parts = text::split(piece, ":");
        const auto* named = std::ranges::find(rewardNames, text::toLower(parts.front()),
                                              &std::pair<std::string_view, RewardType>::first);
        const std::optional<int> amount = text::toPlainInt(parts.back());
        if (parts.size() == 2 && named != std::end(rewardNames) && amount) {
            parsed.push_back({named->second, *amount});
        }
    }
    return parsed;
}

std::vector<GameEndMenu::RewardStruct> GameEndMenu::EndMenuPlug::GetCurrentLevelVariableCollectedRewards() {
    const GameplayControl& run = *GameplayControl::instance();
    return {{RewardType::Crystal, run.GetCurrCrystals()},
            {RewardType::Stars, run.GetCurrStars()},
            {RewardType::Tickets, run.GetCurrTickets()}};
}

std::vector<GameEndMenu::GameEndMenuCharacterData>
GameEndMenu::EndMenuPlug::RetrieveCurrentLevelCharacters() {
    const GameplayControl& run = *GameplayControl::instance();
    const GameplayControl::Team& team = run.GetPlayerCharacterList();
    std::vector<GameEndMenuCharacterData> members;
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        if (team[slot]) {
            const int now = CharacterSaveController::instance()->GetCharacterXP(team[slot]);
            // A run that failed as it started has noted no experience.
            const bool wasNoted = slot < run.previousCharactersXPs.size();
            members.push_back({team[slot]->id, wasNoted ? run.previousCharactersXPs[slot] : now, now});
        }
    }
    return members;
}

void GameEndMenu::RewardDisplay::describe(engine::Type<RewardDisplay>& type) {
    type.field("rewardType", &RewardDisplay::rewardType);
    type.field("text", &RewardDisplay::text);
}

void GameEndMenu::describe(engine::Type<GameEndMenu>& type) {
    type.field("gameEndMenu", &GameEndMenu::gameEndMenu);
    type.field("topScoreText", &GameEndMenu::topScoreText);
    type.field("collectedRewards", &GameEndMenu::collectedRewards);
    type.field("memberPictures", &GameEndMenu::memberPictures);
    type.field("restartButton", &GameEndMenu::restartButton);
    type.field("shownWhenWon", &GameEndMenu::shownWhenWon);
    type.field("shownWhenLost", &GameEndMenu::shownWhenLost);
    type.method("RestartButton", &GameEndMenu::RestartButton);
}

engine::Ref<GameEndMenu> GameEndMenu::Instance() {
    return PLSR::GetValue<engine::Ref<GameEndMenu>>(valueName);
}

void GameEndMenu::onCreate() {
    PLSR::Responder(valueName, [this] { return this; }, *this);
}

void GameEndMenu::DisplayMenu(const GameEndMenuData& gameEndMenuData, bool forcedToFail) {
    PLSR::UIViewControl(YorvGameplayPanel::menuName, false);
    showOutcome(gameEndMenuData);
    showTeam(gameEndMenuData);
    restartButton->setActive(!forcedToFail);
    gameEndMenu->Show();

    if (gameEndMenuData.win) {
        grantRewards(gameEndMenuData);
    }
    reportRun(gameEndMenuData);
    LevelSaveController::instance()->trySetHighScore(gameEndMenuData.levelCompletedId,
                                                     gameEndMenuData.topScore);
}

void GameEndMenu::showOutcome(const GameEndMenuData& data) const {
    for (engine::Object* part : shownWhenWon) {
        part->setActive(data.win);
    }
    for (engine::Object* part : shownWhenLost) {
        part->setActive(!data.win);
    }
    topScoreText->showNumber(data.topScore);
    for (const RewardDisplay& row : collectedRewards) {
        row.text->showText(fmt::format("+{}", winnings(data, row.rewardType)));
    }
}

void GameEndMenu::showTeam(const GameEndMenuData& data) const {
    for (std::size_t slot = 0; slot < memberPictures.size(); ++slot) {
        const CharacterPtr member =
            slot < data.characterData.size()
                ? CharacterSaveController::instance()->GetCharacterID(data.characterData[slot].characterId)
                : nullptr;
        memberPictures[slot]->object().setActive(member != nullptr);
        if (member) {
            memberPictures[slot]->setArt(member->picture(data.win ? "victory" : "death"));
        }
    }
}

void GameEndMenu::grantRewards(const GameEndMenuData& data) {
    WealthController::instance()->AddLocalValues(winnings(data, RewardType::Crystal),
                                                 winnings(data, RewardType::Stars),
                                                 winnings(data, RewardType::Tickets), 0);
}

// The backend pays what the wallet has just been given: the first completion's award and the pickups.
void GameEndMenu::reportRun(const GameEndMenuData& data) {
    const auto backend = PlayFabController::instance();
    if (data.win && data.rewardsRaw && !data.earnedRewards.empty() && backend) {
        backend->CallTryRedeemGenericRewardFunction(ChangeSource::LevelFirstCompleteReward,
                                                    data.levelCompletedId, *data.rewardsRaw, {});
    }
    const GameplayControl& run = *GameplayControl::instance();
    GameplayControl::Team dead;
    for (const GameplayControl::Member& member : run.GetPlayerCharacterList()) {
        if (member && CharacterSaveController::instance()->GetCharacterLives(member) <= 0) {
            dead.push_back(member);
        }
    }
    run.SendRunReport(text::toLower(data.levelCompletedId), dead, data.win);
}

void GameEndMenu::RestartButton() {
    // The view cannot be hidden before it is all the way in, and one restart is enough.
    if (gameEndMenu->isShown() && !gameEndMenu->isHiding()) {
        gameEndMenu->Hide();
        PLSR::Send("RestartLevel");
    }
}
