/*
 * Shows one daily mission as a row with its texts, count, reward pills and buttons. Everything is
 * filled in by reset, which reads the handler, picks one of three looks (ready to claim, claimed,
 * active) and arranges the parts for the language. A claim marks the mission collected and opens
 * the award panel, while a reroll asks MissionController for a new handler and runs reset again on
 * the same row.
 */
#include "progression/missions/MissionDisplay.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stack.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionHandler.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/missions/DailyMissionsPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardOpenPanel.h"

#include <algorithm>

void MissionDisplay::describe(engine::Type<MissionDisplay>& type) {
    type.field("title", &MissionDisplay::title);
    type.field("description", &MissionDisplay::description);
    type.field("progress", &MissionDisplay::progress);
    type.field("claimIcon", &MissionDisplay::claimIcon);
    type.field("claimedIcon", &MissionDisplay::claimedIcon);
    type.field("claimButton", &MissionDisplay::claimButton);
    type.field("reselectButton", &MissionDisplay::reselectButton);
    type.field("progressBar", &MissionDisplay::progressBar);
    type.field("rewardPills", &MissionDisplay::rewardPills);
    type.field("rewardNames", &MissionDisplay::rewardNames);
    type.field("rewardArt", &MissionDisplay::rewardArt);
    type.field("mirroredInArabic", &MissionDisplay::mirroredInArabic);
    type.method("claimItemWasPressed", &MissionDisplay::claimItemWasPressed);
    type.method("refreshMission", &MissionDisplay::refreshMission);
}

MissionHandler* MissionDisplay::mission() const {
    return myMission.get();
}

void MissionDisplay::reset(MissionHandler& handler) {
    myMission = &handler;
    const std::string id = handler.missionID();
    object().setName(id);
    // The title and the progress bar are optional. The description, count, icons and both buttons
    // are used without a check, so a row must have them bound.
    if (title) {
        title->showText(handler.localizedTitle());
    }
    description->showText(handler.localizedFlavor(false));
    claimButton->object().setName("claim_" + id);
    // A count past the goal would read oddly, and can come from a goal lowered by the configuration.
    const int shownCount = std::min(handler.count(), handler.goalCount());
    progress->setLocalizationKey("count_out_of_possible", text::grouped(std::int64_t{shownCount}),
                                 text::grouped(std::int64_t{handler.goalCount()}));
    // A count of 12 with a goal of 10 shows as 10 and fills the bar to 1; a count of 3 fills it to
    // 0.3. A goal of 0 gives an empty bar instead of a division by zero.
    if (progressBar) {
        progressBar->setFillAmount(handler.goalCount() > 0 ? float(shownCount) / float(handler.goalCount())
                                                           : 0);
    }
    showRewards();
    if (handler.needsToBeCollected()) {
        showReadyToClaim();
        // Tutorial steps point at the button.
        NotificationServer::postNotification("ChallengeComplete",
                                             engine::Ref<engine::Object>(&claimButton->object()));
    } else if (handler.isCollected) {
        showClaimed();
    } else {
        showActive();
    }
    orderForLanguage();
}

// The three states of a row

void MissionDisplay::showReadyToClaim() {
    // Each of the three state methods sets the same five objects, because a row is reused after a
    // reroll or claim and would otherwise keep parts of its former look.
    claimButton->object().setActive(true);
    progress->object().setActive(false);
    claimIcon->setActive(true);
    claimedIcon->setActive(false);
    reselectButton->object().setActive(false);
}

void MissionDisplay::showClaimed() {
    claimButton->object().setActive(false);
    progress->object().setActive(false);
    claimIcon->setActive(false);
    claimedIcon->setActive(true);
    reselectButton->object().setActive(false);
}

void MissionDisplay::showActive() {
    claimButton->object().setActive(false);
    progress->object().setActive(true);
    claimIcon->setActive(true);
    claimedIcon->setActive(false);
    // A mission that came from a reroll carries this flag, so it offers no further reroll.
    reselectButton->object().setActive(!myMission->hasBeenRefreshed);
}

void MissionDisplay::showRewards() {
    // For "crystals:50 stars:5" the first two pills are filled and the rest hidden; a malformed
    // award hides them all. Each piece is known to split into a name and an amount, as awardPieces
    // builds it that way.
    const std::vector<std::string> pieces =
        MissionController::awardPieces(myMission->reward()).value_or(std::vector<std::string>{});
    for (std::size_t index = 0; index < rewardPills.size(); ++index) {
        engine::Object* pill = rewardPills[index].get();
        if (!pill) {
            continue;
        }
        pill->setActive(index < pieces.size());
        if (index >= pieces.size()) {
            continue;
        }
        const std::vector<std::string> parts = text::split(pieces[index], ":");
        // rewardNames and rewardArt are matched by position, and the names must be lower case to
        // be found. An unknown name yields the size of rewardNames, so the pill keeps its present
        // art as long as rewardArt is no longer than that.
        const auto named = std::ranges::find(rewardNames, text::toLower(parts[0]));
        const auto art = static_cast<std::size_t>(named - rewardNames.begin());
        if (auto* icon = pill->findChild("Icon"); icon && art < rewardArt.size()) {
            icon->get<engine::Image>()->setArt(rewardArt[art]);
        }
        if (auto* amount = pill->findChild("Amount")) {
            amount->get<LocalizedTextContainer>()->showNumber(text::toLong(parts[1]).value_or(0));
        }
    }
}

// Arabic reads from the right, so the row's parts change ends.
void MissionDisplay::orderForLanguage() {
    engine::Object& reroll = reselectButton->object();
    engine::Object& count = progress->object();
    engine::Object& claim = claimButton->object();
    const bool rightToLeft = SimplifiedLocControl::currentLanguageCode() == "AR";
    // Each call moves one object to the very end, so the last call takes the outermost place:
    // among siblings the order becomes reroll first, then count and claim at the far end. Count
    // and claim are not shown together in any of the three states.
    if (rightToLeft) {
        reroll.setAsLastSibling();
        claim.setAsFirstSibling();
        count.setAsFirstSibling();
    } else {
        reroll.setAsFirstSibling();
        count.setAsLastSibling();
        claim.setAsLastSibling();
    }
    mirrorLayouts(rightToLeft);
    if (progressBar) {
        progressBar->setFill(rightToLeft ? engine::Image::Fill::Leftward : engine::Image::Fill::Rightward);
    }
}

void MissionDisplay::mirrorLayouts(bool rightToLeft) {
    const auto mirrored = [](engine::Anchor anchor) {
        using enum engine::Anchor;
        switch (anchor) {
        case TopLeft:
            return TopRight;
        case Left:
            return Right;
        case BottomLeft:
            return BottomRight;
        default:
            return anchor;
        }
    };
    // The original alignments are recorded once, before the first change, and later calls work
    // from them. TopLeft thus becomes TopRight in Arabic however often reset runs, and returns to
    // TopLeft in another language. A part without a layout records Center as a filler to keep the
    // indexes aligned, so the list of parts must not grow afterwards.
    if (leftToRightAlignments.empty()) {
        for (const auto& part : mirroredInArabic) {
            const auto* layout = part ? part->get<engine::Layout>() : nullptr;
            leftToRightAlignments.push_back(layout ? layout->alignmentAnchor() : engine::Anchor::Center);
        }
    }
    for (std::size_t index = 0; index < mirroredInArabic.size(); ++index) {
        auto* layout = mirroredInArabic[index] ? mirroredInArabic[index]->get<engine::Layout>() : nullptr;
        if (!layout) {
            continue;
        }
        const engine::Anchor alignment = leftToRightAlignments[index];
        layout->setAlignment(rightToLeft ? mirrored(alignment) : alignment);
        if (auto* row = dynamic_cast<engine::Row*>(layout)) {
            row->setReversed(rightToLeft);
        }
    }
}

// Buttons

void MissionDisplay::claimItemWasPressed() {
    MissionHandler* handler = myMission.get();
    // A second press in the frames before the chest covers the row must not pay again.
    if (!handler || !handler->needsToBeCollected()) {
        return;
    }
    // The row changes and the collection is recorded before the award panel opens, so the closing
    // callback has nothing left to settle. It captures nothing and does not depend on this row
    // still existing.
    showClaimed();
    MissionController::missionWasCollected(*handler);
    // The whole award text is one entry: the chest takes its pieces apart itself.
    AwardOpenPanel::showAwards(
        {handler->reward()}, ChangeSource::DailyMissionReward, handler->missionID(), "earned", true,
        [] {
            PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
            // Back to the missions, over the map, for the rows still to finish or claim. The claim's panel
            // clears the screen to the map once this has run, so the missions come in on the next update.
            engine::tween::after(0, [] { DailyMissionsPanel::showPanel(); }).realTime();
            NotificationServer::postNotification("ChallengeClaimed");
        },
        false);
}

void MissionDisplay::refreshMission() {
    const auto controller = MissionController::instance();
    if (!controller || !myMission) {
        return;
    }
    // With nothing left to draw the row stays as it is.
    if (MissionHandler* drawn = controller->refreshMission(myMission->missionID())) {
        reset(*drawn);
    }
}
