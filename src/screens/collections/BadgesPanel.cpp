/*
 * Fills a list of badges from the save controller and draws each one as far as it has grown. The
 * panel takes a pooled display for each badge that has an id, and the display looks up the badge's
 * count, shows its pieces and writes its name and level. The effects are kept apart from this:
 * enabling a display turns them off, and EnableFX starts them.
 */
#include "screens/collections/BadgesPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "presentation/behaviours/Pulsate.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/badges/BadgeSaveController.h"
#include "screens/collections/ListScroll.h"

// Icons and pieces are matched by index, and an icon with no piece of its own is hidden. With 5
// icons, 4 pieces and a count of 2, icons 0 to 2 show while 3 and 4 are hidden.
void showBadgePieces(const std::vector<engine::Ref<engine::Image>>& icons, const BadgeData& badge,
                     int count) {
    for (std::size_t index = 0; index < icons.size(); ++index) {
        const engine::Ref<engine::Image>& icon = icons[index];
        if (!icon) {
            continue;
        }
        const bool has = index < badge.badgePieces.size();
        if (has) {
            icon->setArt(badge.badgePieces[index]);
        }
        icon->object().setActive(has && static_cast<int>(index) <= count);
    }
}

void BadgeDisplay::describe(engine::Type<BadgeDisplay>& type) {
    type.field("badgeIcons", &BadgeDisplay::badgeIcons);
    type.field("title", &BadgeDisplay::title);
    type.field("level", &BadgeDisplay::level);
    type.field("claimedVFX", &BadgeDisplay::claimedVFX);
    type.field("souvenirPulsate", &BadgeDisplay::souvenirPulsate);
}

// Ends what an earlier EnableFX left running, so a display that is hidden and shown again starts
// without effects.
void BadgeDisplay::onEnable() {
    if (claimedVFX) {
        claimedVFX->setActive(false);
    }
    if (souvenirPulsate) {
        souvenirPulsate->stopAnimation();
    }
}

void BadgeDisplay::reset(const BadgeData& badge) {
    // Keeps a pointer and no copy, so the badge must outlive the display's use of it.
    badgeData = &badge;
    object().setName("badge_" + badge.badgeID);
    const auto badges = BadgeSaveController::instance();
    // Without a save controller the count is 0, which leaves piece 0 alone on show.
    const int count = badges ? badges->GetBadgeCount(badge.badgeID) : 0;
    showBadgePieces(badgeIcons, badge, count);
    if (title) {
        // Each badge's name is "badge_title_" and its id.
        title->setLocalizationKey("badge_title_" + badge.badgeID);
    }
    if (level) {
        // Piece 0 shows at a count of 0 already, so it is no level: 4 pieces make 3 levels, and a
        // count of 5 is written as 3 of 3. The outer max keeps a badge without pieces at 0 instead
        // of -1.
        const int pieces = std::max(static_cast<int>(badge.badgePieces.size()) - 1, 0);
        level->setLocalizationKey("count_out_of_possible", std::min(count, pieces), pieces);
    }
}

void BadgeDisplay::EnableFX() {
    if (claimedVFX) {
        claimedVFX->setActive(true);
    }
    if (souvenirPulsate) {
        souvenirPulsate->setEnabled(true);
        souvenirPulsate->startAnimation();
    }
}

void BadgesPanel::describe(engine::Type<BadgesPanel>& type) {
    type.field("badgesDisplayTemplate", &BadgesPanel::badgesDisplayTemplate);
    type.field("content", &BadgesPanel::content);
    type.field("scroller", &BadgesPanel::scroller);
    type.method("updateBadges", &BadgesPanel::updateBadges);
}

void BadgesPanel::updateBadges() {
    if (!badgesDisplayPool.templateObject()) {
        badgesDisplayPool = TypedObjectPool<BadgeDisplay>(badgesDisplayTemplate, 5, true);
    }
    badgesDisplayPool.reset();
    const auto badges = BadgeSaveController::instance();
    int shown = 0;
    if (badges) {
        for (const BadgeData& badge : badges->badges()) {
            if (badge.badgeID.empty()) {
                continue;
            }
            const engine::Ref<BadgeDisplay> display = badgesDisplayPool.nextItem();
            display->reset(badge);
            // Pooled displays may keep their old places, so each is moved to the end to follow the
            // badge list.
            display->object().setAsLastSibling();
            ++shown;
        }
    }
    ZDebug::Log("[BadgesPanel] {} badges", shown);
    engine::layOut(object());
    if (scroller) {
        // Index 0 gives 1 for any number of badges, so each update returns the list to the top.
        scroller->setNormalizedPosition(listScrollPosition(0, shown, 2));
    }
}
