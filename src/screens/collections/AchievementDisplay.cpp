/*
 * Shows one achievement as a row with its text, progress, stars and badge pieces, and pays out its
 * reward when claimed. `reset` binds the row to a handler and draws from it; the claim and the
 * delayed description work on that same bound handler, so `reset` has to come first. A claim marks
 * the achievement collected, then opens the award panel with the reward, and last logs the badge
 * that belongs to it. The row's closing effects and the move to the world panels wait in the
 * callback given to the award panel.
 */
#include "screens/collections/AchievementDisplay.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "presentation/behaviours/Pulsate.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/badges/BadgeSaveController.h"
#include "screens/collections/AchievementsPanel.h"
#include "screens/collections/BadgesPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"

namespace {

// Passes over parts that a row's template leaves unset, so the callers need no check of their own.
void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

void AchievementDisplay::describe(engine::Type<AchievementDisplay>& type) {
    type.field("title", &AchievementDisplay::title);
    type.field("description", &AchievementDisplay::description);
    type.field("claimButton", &AchievementDisplay::claimButton);
    type.field("alertIcon", &AchievementDisplay::alertIcon);
    type.field("starIcons", &AchievementDisplay::starIcons);
    type.field("badgeIcons", &AchievementDisplay::badgeIcons);
    type.field("claimedVFX", &AchievementDisplay::claimedVFX);
    type.field("souvenirPulsate", &AchievementDisplay::souvenirPulsate);
    type.field("progress", &AchievementDisplay::progress);
    type.field("progressGroup", &AchievementDisplay::progressGroup);
    type.field("progressBar", &AchievementDisplay::progressBar);
    type.method("claimItemWasPressed", &AchievementDisplay::claimItemWasPressed);
}

void AchievementDisplay::reset(AchievementHandler& handler) {
    myAchievement = &handler;
    const std::string id = handler.achievementID();
    object().setName(id);
    if (title) {
        title->showText(handler.localizedTitle());
    }
    showDescription();
    if (claimButton) {
        claimButton->setName("claim_" + id);
    }

    const int count = handler.count();
    const int goal = handler.goalCount();
    const auto badges = BadgeSaveController::instance();
    const int badgeCount = badges ? badges->GetBadgeCountFromAchievement(id) : 0;
    if (progress) {
        // The count in the text stops at the goal: 12 towards a goal of 10 reads as 10 of 10.
        progress->setLocalizationKey("count_out_of_possible",
                                     text::grouped(std::int64_t{std::min(count, goal)}),
                                     text::grouped(std::int64_t{goal}));
    }
    if (progressBar) {
        // Both numbers become floats before the division, since 3 / 4 in integers would be 0 and
        // not 0.75. A goal of zero or less cannot be divided by and gives a full bar.
        progressBar->setFillAmount(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 1);
    }

    const bool ready = isReadyToCollect();
    setActive(claimButton, ready);
    setActive(alertIcon, ready);
    // Progress and claim button take turns in the row. Without a group, the object of the progress
    // label itself is switched.
    setActive(progressGroup ? progressGroup
                            : (progress ? engine::Ref<engine::Object>(&progress->object()) : nullptr),
              !ready);
    // A row may be reset while the effects of a claim are still running, so they are ended here
    // once nothing is left to collect; a ready row leaves them as they are.
    if (!ready) {
        setActive(claimedVFX, false);
        if (souvenirPulsate) {
            souvenirPulsate->stopAnimation();
        }
    }
    for (std::size_t index = 0; index < starIcons.size(); ++index) {
        // A badge count of 2 lights the stars at 0 and 1; a count of 0, also used when there is no
        // badge controller, lights none.
        setActive(starIcons[index], static_cast<int>(index) < badgeCount);
    }
    resetBadges(FindBadgeDataForAchievement(id));
}

void AchievementDisplay::showDescription() {
    if (!description) {
        ZDebug::LogWarning("Description is null!");
        return;
    }
    description->showText(myAchievement->localizedFlavor(false));
    engine::layOut(description->object());
    start(WaitAndRefreshDescription(description));
}

// Holds its own reference to the label across the wait, and reads `myAchievement` only on
// resuming, so a row that was bound anew within the frame shows the newer text.
engine::Routine AchievementDisplay::WaitAndRefreshDescription(engine::Ref<LocalizedTextContainer> label) {
    co_await engine::endOfFrame();
    // The label has its final width only now, and Arabic is shaped for the width it is given.
    if (label && myAchievement) {
        label->showText(myAchievement->localizedFlavor(false));
    }
}

bool AchievementDisplay::isReadyToCollect() const {
    return myAchievement && myAchievement->needsToBeCollected();
}

const BadgeData* AchievementDisplay::FindBadgeDataForAchievement(std::string_view achievementId) {
    const auto badges = BadgeSaveController::instance();
    if (!badges) {
        return nullptr;
    }
    for (const BadgeData& badge : badges->badges()) {
        // Containment is enough for a match: a badge with the ID "win" fits the achievement
        // "win_10". The first match in the order of the list is taken. An empty ID is skipped
        // because it is found in every string and would match each achievement.
        if (!badge.achievementID.empty() &&
            achievementId.find(badge.achievementID) != std::string_view::npos) {
            return &badge;
        }
    }
    return nullptr;
}

void AchievementDisplay::resetBadges(const BadgeData* badge) {
    if (!badge) {
        return;
    }
    badgeData = badge;
    const auto badges = BadgeSaveController::instance();
    const int count =
        badges && myAchievement ? badges->GetBadgeCountFromAchievement(myAchievement->achievementID()) : 0;
    showBadgePieces(badgeIcons, *badge, count);
}

void AchievementDisplay::claimItemWasPressed() {
    // A second press in the same frame finds the tier collected already.
    if (!isReadyToCollect()) {
        return;
    }
    AchievementHandler& handler = *myAchievement;
    AchievementsPanel::hideAwards();
    setActive(alertIcon, false);
    NotificationServer::postNotification("AchievementWasCollected",
                                         engine::Ref<AchievementHandler>(&handler));
    // Collected and saved before anything is granted, so that a crash during the chest cannot pay twice.
    handler.achievementWasCollected();

    // When the reward gives no pieces, the list is empty and the claim goes on the same way.
    const std::vector<std::string> awards =
        AchievementController::awardPieces(handler.reward()).value_or(std::vector<std::string>());
    // The callback captures `this`, and the row may be gone by the time the panel calls it, hence
    // the `whileAlive` around it.
    AwardOpenPanel::showAwards(awards, ChangeSource::AchievementReward, handler.achievementID(), "earned",
                               true, whileAlive([this] {
                                   setActive(claimedVFX, true);
                                   if (souvenirPulsate) {
                                       souvenirPulsate->setEnabled(true);
                                       souvenirPulsate->startAnimation();
                                   }
                                   PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
                               }),
                               false);

    const std::string id = handler.achievementID();
    if (const auto badges = BadgeSaveController::instance()) {
        for (const BadgeData& badge : badges->badges()) {
            // Here the lower-cased badge ID has to begin the achievement's ID, and the loop stops
            // at the first that does, so one claim logs one upgrade at most.
            if (!badge.achievementID.empty() && id.starts_with(text::toLower(badge.achievementID))) {
                MirelayAnalyticsController::logEventBadgeUpgraded(badge.badgeID, badge.achievementID,
                                                                  badges->GetBadgeCount(badge.badgeID));
                break;
            }
        }
    }
}
