/*
 * Pays award items into the wallet and later plays back what was paid. The static functions do the
 * paying: AwardOpenPanel has loot tokens drawn by expandLootItem and hands the result to
 * awardItemToPlayer. The panel itself grants nothing: setPanelContext takes the awards in,
 * panelWillMoveIn adds them up into one row per currency, and claimButtonWasPressed animates those
 * sums into the totals. finishClaim then runs the caller's completion, goes back to the map and
 * tells AwardOpenPanel that its next chest may come.
 */
#include "screens/rewards/AwardClaimPanel.h"

#include "core/logging/ZDebug.h"
#include "core/loot/LootDropTableController.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "engine/tween/Tweens.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/badges/BadgeSaveController.h"
#include "progression/wallet/WealthController.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "screens/rewards/RewardsTransfer.h"

void AwardClaimPanel::describe(engine::Type<AwardClaimPanel>& type) {
    type.field("crystalAmountHolder", &AwardClaimPanel::crystalAmountHolder);
    type.field("starAmountHolder", &AwardClaimPanel::starAmountHolder);
    type.field("ticketAmountHolder", &AwardClaimPanel::ticketAmountHolder);
    type.field("crystalAmount", &AwardClaimPanel::crystalAmount);
    type.field("starAmount", &AwardClaimPanel::starAmount);
    type.field("ticketAmount", &AwardClaimPanel::ticketAmount);
    type.field("claimButton", &AwardClaimPanel::claimButton);
    type.field("claimButtonVFX", &AwardClaimPanel::claimButtonVFX);
    type.field("backingHolder", &AwardClaimPanel::backingHolder);
    type.field("rewardsTransferAnim", &AwardClaimPanel::rewardsTransferAnim);
    type.field("moveOutSeconds", &AwardClaimPanel::moveOutSeconds);
    type.method("claimButtonWasPressed", &AwardClaimPanel::claimButtonWasPressed);
    type.method("ShrinkRewards", &AwardClaimPanel::ShrinkRewards);
}

// The token is matched whatever its case, and its count goes only to a drawn entry that has none:
// if "powerup_drop:3" draws "x" the result is "x:3", but a draw of "x:2" stays "x:2".
std::string AwardClaimPanel::expandLootItem(std::string_view itemWithCount) {
    const std::vector<std::string> parts = text::split(itemWithCount, ":");
    const std::string_view name = parts.empty() ? std::string_view() : std::string_view(parts.front());
    const int count = parts.size() > 1 ? MathfExtensions::parseInt(parts[1], 1) : 1;
    std::string_view table;
    if (text::equalsIgnoringCase(name, "example_loot")) {
        table = "example_loot_drop";
    } else if (text::equalsIgnoringCase(name, "powerup_drop")) {
        table = "example_loot_powerup";
    } else {
        return std::string(itemWithCount);
    }
    std::string drawn = LootDropTableController::instance().dropLoot(table);
    if (text::contains(drawn, ":")) {
        return drawn;
    }
    return fmt::format("{}:{}", drawn, count);
}

void AwardClaimPanel::awardItemToPlayer(std::string_view itemID, std::string_view source) {
    if (source == "display") {
        return;
    }
    WealthController& wallet = *WealthController::instance();
    // The chest splits its entries before loot is drawn, so a drawn entry that joins several items
    // is first taken apart here.
    for (const std::string& piece : text::split(itemID, ",")) {
        const std::vector<std::string> parts = text::split(piece, ":");
        // A piece without an amount is passed over silently: a bare "crystals" grants nothing.
        if (parts.size() < 2) {
            continue;
        }
        const int amount = MathfExtensions::parseInt(parts[1], 0);
        // Turns a wallet member function into the callback that ProcessItemType takes. Capturing
        // the wallet by reference holds because the callback runs before this function returns.
        const auto award = [&wallet](auto grant) {
            return [&wallet, grant](int value, std::string_view from) { (wallet.*grant)(value, from); };
        };
        // The kind is found by substring and the first match wins, so the order of these tests
        // matters for a name that holds two of the words.
        if (text::contains(piece, "crystals")) {
            ProcessItemType(amount, source, "CR", award(&WealthController::awardCrystals));
        } else if (text::contains(piece, "stars")) {
            ProcessItemType(amount, source, "WS", award(&WealthController::awardStars));
        } else if (text::contains(piece, "tickets")) {
            ProcessItemType(amount, source, "TI", award(&WealthController::awardTickets));
        } else if (text::contains(piece, "badge")) {
            // A badge is handed over as the whole piece, amount included, where the currencies
            // pass on the parsed number.
            BadgeSaveController::instance()->AddBadge(piece);
        }
    }
}

void AwardClaimPanel::ProcessItemType(int newAmount, std::string_view source,
                                      std::string_view /*currencyCode*/,
                                      const std::function<void(int, std::string_view)>& localAwardFunction) {
    localAwardFunction(newAmount, source);
}

void AwardClaimPanel::setPanelContext(const engine::Value& context) {
    source = contextEntry<std::string>(context, "source");
    completion = contextEntry<engine::Action>(context, "action");
    awards = contextEntry<std::vector<std::string>>(context, "awards");
    // Arms the panel for one claim. Until a first context arrives `finished` is true, so a press
    // or a move out does nothing.
    claiming = false;
    finished = false;
}

void AwardClaimPanel::panelWillMoveIn() {
    crystalAmountHolder->setActive(false);
    starAmountHolder->setActive(false);
    ticketAmountHolder->setActive(false);
    claimButton->setActive(true);
    claimButtonVFX->setActive(false);
    // Undoes ShrinkRewards, which leaves the backing at scale 0; shown again without this, the
    // panel would have invisible rows.
    backingHolder->setLocalScale(engine::Vec3(1));
    crystalRewardAmount = starRewardAmount = ticketRewardAmount = 0;

    for (const std::string& item : awards) {
        if (item.empty()) {
            ZDebug::LogError("[AwardClaimPanel] Found a null or empty award string. What?");
            continue;
        }
        const std::vector<std::string> parts = text::split(item, ":");
        if (parts.size() < 2) {
            ZDebug::LogError("[AwardClaimPanel] Found an award string we don't know how to handle: '{}'",
                             item);
            continue;
        }
        // Two items of one kind were both granted, so both are shown.
        const int amount = MathfExtensions::parseInt(parts[1], 0);
        // The sum is kept per kind: "crystals:50" and then "crystals:25" leave the row at "x75". A
        // badge matches no branch and gets no row.
        if (text::contains(parts[0], "crystals")) {
            crystalRewardAmount += amount;
            showRow(*crystalAmountHolder, *crystalAmount, crystalRewardAmount, item);
        } else if (text::contains(parts[0], "stars")) {
            starRewardAmount += amount;
            showRow(*starAmountHolder, *starAmount, starRewardAmount, item);
        } else if (text::contains(parts[0], "tickets")) {
            ticketRewardAmount += amount;
            showRow(*ticketAmountHolder, *ticketAmount, ticketRewardAmount, item);
        }
    }
}

void AwardClaimPanel::showRow(engine::Object& holder, LocalizedTextContainer& label, int amount,
                              std::string_view item) {
    // This tests the running sum, not the item's own amount: "stars:0" after "stars:5" still shows
    // "x5", while alone it is logged and its row hidden.
    if (amount <= 0) {
        ZDebug::LogError("[AwardClaimPanel] Found an award string with a zero amount: '{}'", item);
        holder.setActive(false);
        return;
    }
    holder.setActive(true);
    label.showText(fmt::format("x{}", amount));
}

void AwardClaimPanel::claimButtonWasPressed() {
    if (claiming || finished) {
        return;
    }
    // Stays set until the next context, so a second press cannot restart the transfer while it
    // runs.
    claiming = true;
    claimButton->setActive(false);
    claimButtonVFX->setActive(true);
    SoundController::playSoundEvent("UI_Claim");

    const WealthController& wallet = *WealthController::instance();
    RewardsTransferAnimManager& transfer = *rewardsTransferAnim;
    transfer.ClearLists();
    // The awards were granted before the chest appeared, so the count has to start from an earlier
    // balance than the wallet's present one. A kind without an award starts from the balance as it
    // is.
    const auto prior = [](std::int64_t balance, int award) {
        return award > 0 ? RewardsTransferAnimManager::GetPriorResourceAmount(balance, award) : balance;
    };
    transfer.InitializeEconomyItem(transfer.crystalEconomy.get(), transfer.crystalReward.get(),
                                   prior(wallet.crystalCount(), crystalRewardAmount), crystalRewardAmount);
    transfer.InitializeEconomyItem(transfer.starEconomy.get(), transfer.starReward.get(),
                                   prior(wallet.starCount(), starRewardAmount), starRewardAmount);
    transfer.InitializeEconomyItem(transfer.ticketEconomy.get(), transfer.ticketReward.get(),
                                   prior(wallet.ticketCount(), ticketRewardAmount), ticketRewardAmount);
    transfer.AnimateResourceTransfer(whileAlive(&AwardClaimPanel::finishClaim));
}

void AwardClaimPanel::startClaimAnimations(engine::Action complete) {
    rewardsTransferAnim->AnimateResourceTransfer(std::move(complete));
}

void AwardClaimPanel::ShrinkRewards() {
    engine::tween::scale(*backingHolder, engine::Vec3(0), moveOutSeconds)
        .ease(engine::Ease::InBack)
        .ownedBy(*this);
}

// `finished` is set before anything else, so that when the clearing below moves this panel out,
// panelDidMoveOut does not report the end of the claim a second time.
void AwardClaimPanel::finishClaim() {
    if (std::exchange(finished, true)) {
        return;
    }
    if (completion) {
        completion();
    }
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    // Comes after the clearing, so that a waiting chest is shown over the map and not cleared away
    // with the other panels.
    AwardOpenPanel::claimDidEnd();
}

void AwardClaimPanel::panelDidMoveOut() {
    // Taken away before the claim ended: the awards are granted, and the next chest may come.
    if (!std::exchange(finished, true)) {
        AwardOpenPanel::claimDidEnd();
    }
}
