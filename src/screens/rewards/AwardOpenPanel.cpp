/*
 * Grants rewards and shows them as a queue of chests. The showAwards overloads pack their
 * arguments into a context for request, which grants at once and then either shows the panel or,
 * while a chest is busy, puts the context in that chest's queue. Opening the chest passes the
 * granted items to AwardClaimPanel, whose end comes back through claimDidEnd and brings up the
 * next context. The granted list travels inside the context, so a chest that waited is not paid
 * again when it is shown.
 */
#include "screens/rewards/AwardOpenPanel.h"

#include "backend/PlayFabController.h"
#include "core/logging/ZDebug.h"
#include "core/text/Text.h"
#include "engine/ui/Image.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardClaimPanel.h"
#include "services/haptics/HapticsController.h"
#include "state/store/GameStateController.h"
#include "terrain/catalogue/LevelSaveController.h"

namespace {

// Lets the static functions reach the live panel. Null means that there is no panel helper or no
// such panel yet, which request takes as a free chest and claimDidEnd as nothing to do.
AwardOpenPanel* theChest() {
    const engine::Ref<PanelHelper> panels = PanelHelper::instance();
    const PanelMover* mover = panels ? panels->panelWithResourcePath(AwardOpenPanel::resourcePath) : nullptr;
    return mover ? mover->object().get<AwardOpenPanel>() : nullptr;
}

// The ":" between name and amount is not a separator, so "stars:2" stays whole.
bool isSeparator(char letter) {
    return letter == ',' || letter == ' ' || letter == '\t';
}

} // namespace

void AwardOpenPanel::describe(engine::Type<AwardOpenPanel>& type) {
    type.field("defaultChest", &AwardOpenPanel::defaultChest);
    type.field("theChestImage", &AwardOpenPanel::theChestImage);
    type.field("openButton", &AwardOpenPanel::openButton);
    type.method("openButtonWasPressed", &AwardOpenPanel::openButtonWasPressed);
}

void AwardOpenPanel::showAwards(const std::vector<std::string>& awards, ChangeSource rewardType,
                                std::string_view rewardId, std::string_view source,
                                bool useGenericRewardCloudFunction, engine::Action completion, bool dontClear,
                                std::string_view requestId) {
    request({{"action", std::move(completion)},
             {"awards", awards},
             {"rewardType", rewardType},
             {"rewardId", std::string(rewardId)},
             {"source", std::string(source)},
             {"useGenericRewardCloudFunction", useGenericRewardCloudFunction},
             {"requestId", std::string(requestId)}},
            dontClear);
}

void AwardOpenPanel::showAwards(std::string_view specialChest, const std::vector<std::string>& awards,
                                std::string_view source, engine::Action completion, bool dontClear) {
    // The presence of the "chest" key is what makes setPanelContext look for special art, so the
    // other overloads leave it out.
    request({{"action", std::move(completion)},
             {"awards", awards},
             {"source", std::string(source)},
             {"chest", std::string(specialChest)}},
            dontClear);
}

void AwardOpenPanel::showAwards(const std::vector<std::string>& awards, std::string_view source,
                                engine::Action completion, bool dontClear) {
    request({{"action", std::move(completion)}, {"awards", awards}, {"source", std::string(source)}},
            dontClear);
}

void AwardOpenPanel::hideAwards() {
    PanelHelper::hide(resourcePath);
}

void AwardOpenPanel::request(engine::ValueMap context, bool dontClear) {
    context.insert_or_assign("dontClear", dontClear);
    // Granted now, before any chest shows, so that nothing is lost if the game ends before it does.
    const engine::Value asked = context;
    // The "granted" key tells setPanelContext that payment is done. It holds the items after loot
    // was drawn, so the chest and its claim show the very draw that was paid.
    context.insert_or_assign(
        "granted", grantAwards(splitEntries(contextEntry<std::vector<std::string>>(asked, "awards")),
                               contextEntry<std::string>(asked, "source"),
                               contextEntry<ChangeSource>(asked, "rewardType", ChangeSource::Unknown),
                               contextEntry<std::string>(asked, "rewardId"),
                               contextEntry<bool>(asked, "useGenericRewardCloudFunction"),
                               contextEntry<std::string>(asked, "requestId")));
    AwardOpenPanel* chest = theChest();
    // The context carries "granted" on both paths, so waiting changes when a chest is seen and not
    // when it is paid.
    if (!chest || !chest->busy) {
        PanelHelper::show(resourcePath, std::move(context));
        return;
    }
    chest->waiting.emplace_back(std::move(context), dontClear);
}

// For example, "crystals:5,stars:2" and "tickets:1" become "crystals:5", "tickets:1", "stars:2".
std::vector<std::string> AwardOpenPanel::splitEntries(const std::vector<std::string>& entries) {
    // An entry's first item keeps its place and the others go to the end, in order.
    std::vector<std::string> items;
    std::vector<std::string> appended;
    for (const std::string& entry : entries) {
        bool first = true;
        std::size_t begin = 0;
        while (begin <= entry.size()) {
            std::size_t end = begin;
            while (end < entry.size() && !isSeparator(entry[end])) {
                ++end;
            }
            // Separators in a row, or an empty entry, give an empty span that is skipped. `first`
            // then stays set, so the first real item still keeps the entry's place.
            if (end > begin) {
                (first ? items : appended).push_back(entry.substr(begin, end - begin));
                first = false;
            }
            begin = end + 1;
        }
    }
    items.insert(items.end(), appended.begin(), appended.end());
    return items;
}

void AwardOpenPanel::setPanelContext(const engine::Value& context) {
    source = contextEntry<std::string>(context, "source");
    completion = contextEntry<engine::Action>(context, "action");
    const engine::ValueMap* entries = context.peek<engine::ValueMap>();
    specialChest = entries && entries->contains("chest")
                       ? std::optional(contextEntry<std::string>(context, "chest"))
                       : std::nullopt;
    rewardType = contextEntry<ChangeSource>(context, "rewardType", ChangeSource::Unknown);
    rewardId = contextEntry<std::string>(context, "rewardId");
    useGenericRewardCloudFunction = contextEntry<bool>(context, "useGenericRewardCloudFunction");
    dontClearPanels = contextEntry<bool>(context, "dontClear");
    awards = splitEntries(contextEntry<std::vector<std::string>>(context, "awards"));
    opened = false;
    // A context from request has been paid already. One that came to the panel another way has no
    // "granted" key and is paid here, without a request id to recognise a repeat by.
    if (entries && entries->contains("granted")) {
        processedAwards = contextEntry<std::vector<std::string>>(context, "granted");
    } else {
        processedAwards = grantAwards(awards, source, rewardType, rewardId, useGenericRewardCloudFunction);
    }
}

std::vector<std::string> AwardOpenPanel::grantAwards(const std::vector<std::string>& awards,
                                                     std::string_view source, ChangeSource rewardType,
                                                     std::string_view rewardId,
                                                     bool useGenericRewardCloudFunction,
                                                     std::string_view requestId) {
    std::vector<std::string> processedAwards;
    std::vector<std::string> backendItems;
    for (const std::string& entry : awards) {
        std::string item = AwardClaimPanel::expandLootItem(entry);
        // Badges are granted locally even when the rest goes through the backend, so they are left
        // out of the contents sent there.
        if (!useGenericRewardCloudFunction || text::contains(item, "badge")) {
            AwardClaimPanel::awardItemToPlayer(item, source);
        } else {
            backendItems.push_back(item);
        }
        // Every item is listed, whichever side pays it and even if the reward was paid before, so
        // the chest still has something to show.
        processedAwards.push_back(std::move(item));
    }
    // A repeat of a reward whose id the backend has answered was paid, on both sides.
    const bool paidAlready = !requestId.empty() && PlayFabController::outbox().wasAnswered(requestId);
    if (useGenericRewardCloudFunction && !backendItems.empty() && !paidAlready) {
        const std::string contents = text::join(backendItems, ",");
        // The credit ahead and the backend request must share one id, as that ties the early
        // credit to the answer. An id made here is new each time, so only a caller's own id can
        // mark a repeat.
        const std::string id = requestId.empty() ? PlayFabController::NewRequestId() : std::string(requestId);
        // The request waits in the backend's outbox; offline the player sees the awards in the wallet now,
        // given back should the backend refuse them as paid already.
        if (!PlayFabController::PlayfabIsVeryReady()) {
            WealthController::instance()->creditAhead(id, contents);
        }
        if (const auto backend = PlayFabController::instance()) {
            backend->CallTryRedeemGenericRewardFunction(rewardType, rewardId, contents, [](bool) {}, id);
        }
    }
    GameStateController::save();
    return processedAwards;
}

void AwardOpenPanel::panelWillMoveIn() {
    busy = true;
    engine::Art art = defaultChest;
    if (specialChest) {
        if (const auto levels = LevelSaveController::instance()) {
            // The default art stays when there is no catalogue or when the image found has an
            // empty name.
            if (engine::Art chest = levels->GetRewardChestImage(*specialChest); !chest.name().empty()) {
                art = chest;
            }
        }
    }
    theChestImage->setArt(art);
    openButton->setActive(true);
    SoundController::playSoundEvent("UI_ChestAppear");
}

void AwardOpenPanel::openButtonWasPressed() {
    if (opened || !busy) {
        return;
    }
    // Set before the chest is hidden: panelDidMoveOut reads it to tell an opened chest, which
    // stays busy until its claim ends, from one that was left and frees the queue at once.
    opened = true;
    if (const auto haptics = HapticsController::instance()) {
        haptics->TriggerHaptic(HapticType::ImpactMedium);
    }
    SoundController::playSoundEvent("UI_ChestOpen");
    const engine::ValueMap claim{{"action", completion}, {"awards", processedAwards}, {"source", source}};
    if (!dontClearPanels) {
        // Either the claim replaces the open panels, or it takes the place of this chest alone and
        // leaves the others up.
        PanelHelper::clearToPanels(AwardClaimPanel::panelGroup, claim);
    } else {
        PanelHelper::show(AwardClaimPanel::resourcePath, claim);
        PanelHelper::hide(resourcePath);
    }
}

void AwardOpenPanel::panelDidMoveOut() {
    // Left without being opened: the awards stay granted, and the next chest may come.
    if (busy && !opened) {
        busy = false;
        showNext();
    }
}

// AwardClaimPanel calls this once per claim, guarded by its `finished` flag. A second call could
// find `busy` set again by showNext and release the following chest too early.
void AwardOpenPanel::claimDidEnd() {
    if (AwardOpenPanel* chest = theChest(); chest && chest->busy) {
        chest->busy = false;
        chest->showNext();
    }
}

// Chests come up in the order they were asked for: with B and C waiting behind A, the end of A's
// claim shows B, and C waits for the end of B's.
void AwardOpenPanel::showNext() {
    if (busy || waiting.empty()) {
        return;
    }
    auto [context, dontClear] = std::move(waiting.front());
    waiting.pop_front();
    // Set before the panel is shown, so that a request made in the meantime joins the queue and
    // does not replace this chest's context.
    busy = true;
    PanelHelper::show(resourcePath, std::move(context));
}
