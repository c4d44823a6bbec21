#pragma once

#include "screens/panels/PanelScreen.h"

#include <functional>
#include <string>
#include <vector>

class LocalizedTextContainer;
class RewardsTransferAnimManager;

/// The second step of the award chest: the crystals, stars and tickets that the chest has already granted,
/// one row each, which the player claims to see them counted into the totals. The world map follows.
///
/// Its static operations are the grant itself, which the chest uses.
class AwardClaimPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/AwardClaimPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<AwardClaimPanel>& type);

    /// A loot token ("example_loot", "powerup_drop") drawn from its table with the item's count, which is 1
    /// when it has none; a drawn entry with a count of its own keeps it. Any other item comes back as it is.
    static std::string expandLootItem(std::string_view itemWithCount);
    /// Adds the crystals, stars, tickets and badges of "name:amount" items joined by ","; the source
    /// "display" grants nothing. Other names, tokens among them, have no local grant.
    static void awardItemToPlayer(std::string_view itemID, std::string_view source);
    static void ProcessItemType(int newAmount, std::string_view source, std::string_view currencyCode,
                                const std::function<void(int, std::string_view)>& localAwardFunction);

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;
    void panelDidMoveOut() override;

    void claimButtonWasPressed();
    void ShrinkRewards();
    void finishClaim();
    void startClaimAnimations(engine::Action complete);

    int crystalRewardAmount = 0;
    int starRewardAmount = 0;
    int ticketRewardAmount = 0;

private:
    void showRow(engine::Object& holder, LocalizedTextContainer& label, int amount, std::string_view item);

    engine::Ref<engine::Object> crystalAmountHolder;
    engine::Ref<engine::Object> starAmountHolder;
    engine::Ref<engine::Object> ticketAmountHolder;
    engine::Ref<LocalizedTextContainer> crystalAmount;
    engine::Ref<LocalizedTextContainer> starAmount;
    engine::Ref<LocalizedTextContainer> ticketAmount;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::Object> claimButtonVFX;
    engine::Ref<engine::Object> backingHolder;
    engine::Ref<RewardsTransferAnimManager> rewardsTransferAnim;
    float moveOutSeconds = 0.3f;

    std::vector<std::string> awards;
    std::string source;
    engine::Action completion;
    bool claiming = false;
    bool finished = true;
};
