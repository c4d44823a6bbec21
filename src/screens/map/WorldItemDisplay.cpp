/*
 * Fills a world's card on the map and passes its presses on. reset works out from the saved levels
 * whether the world is open, sets the title and pictures, announces the card to listeners and
 * decides on the badge for new levels. A press on the card is sent up to its parents, while the
 * information button opens WorldInfoPanel directly.
 */
#include "screens/map/WorldItemDisplay.h"

#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/map/WorldInfoPanel.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialRows.h"

namespace {

void setActive(engine::Object* object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

// Missing art leaves the image with the picture it already has.
void show(engine::Image* image, const engine::Art& art) {
    if (image && art) {
        image->setArt(art);
    }
}

/// Whether the road has reached the world: one of its levels is open or won, or the first of them waits only
/// for a level that is won. The map opens such a level when its button is drawn, which may come after the
/// gate's.
bool reached(const LevelSaveController& levels, WorldType world) {
    // Stays true until a level of this world has been examined; levels of other worlds do not
    // clear it. Only the world's first level may count through its won requirement, so a later
    // level whose requirement is won does not open the world by itself.
    bool first = true;
    for (const LevelItem& level : levels.levelsInOrder) {
        if (!text::equalsIgnoringCase(level.theme, engine::enumName(world))) {
            continue;
        }
        if (levels.IsLevelUnlocked(level.levelId) || levels.IsLevelCompleted(level.levelId) ||
            (first && levels.IsLevelCompleted(level.unlockReq))) {
            return true;
        }
        first = false;
    }
    return false;
}

} // namespace

void WorldItemDisplay::describe(engine::Type<WorldItemDisplay>& type) {
    type.field("worldType", &WorldItemDisplay::worldType);
    type.field("worldTitle", &WorldItemDisplay::worldTitle);
    type.field("chapterProgress", &WorldItemDisplay::chapterProgress);
    type.field("isUnlocked", &WorldItemDisplay::isUnlocked);
    type.field("abilityIcon", &WorldItemDisplay::abilityIcon);
    type.field("worldIcon", &WorldItemDisplay::worldIcon);
    type.field("worldLevel", &WorldItemDisplay::worldLevel);
    type.field("lockedState", &WorldItemDisplay::lockedState);
    type.field("unlockedState", &WorldItemDisplay::unlockedState);
    type.field("newLevelAlert", &WorldItemDisplay::newLevelAlert);
    type.field("selectButton", &WorldItemDisplay::selectButton);
    type.method("reset", &WorldItemDisplay::reset);
    type.method("worldSelectPressed", &WorldItemDisplay::worldSelectPressed);
    type.method("worldInfoPressed", &WorldItemDisplay::worldInfoPressed);
}

void WorldItemDisplay::reset() {
    const LevelSaveController& levels = *LevelSaveController::instance();
    // Switched on first, because an earlier reset may have hidden the card for having no levels.
    object().setActive(true);
    // The scene opens the first worlds for good; a later one opens once it is reached, and a crossed gate
    // never shows a padlock.
    const bool open = isUnlocked || reached(levels, worldType);
    setActive(unlockedState, open);
    setActive(lockedState, !open);
    // Hides the card but does not end the fill: the texts, the pictures and the notification below
    // still follow.
    if (levels.GetNumLevelsFromTheme(worldType, false) == 0) {
        object().setActive(false);
    }

    const std::string worldName = text::toLower(engine::enumName(worldType));
    setActive(chapterProgress ? &chapterProgress->object() : nullptr, false);
    if (worldTitle) {
        worldTitle->setLocalizationKey("theme_" + worldName);
    }
    show(abilityIcon, levels.GetAbilityIconForWorld(worldType));
    show(worldLevel, levels.GetWorldImageForWorld(worldType));
    show(worldIcon, levels.GetWorldIconForWorld(worldType));
    // Hands listeners the row and its button, so they can find this world's card. The button is
    // null on a card without one.
    NotificationServer::postNotification(
        "WorldSelectItemEnabled",
        TutorialWorldRow{.worldType = worldType,
                         .row = object(),
                         .selectButton =
                             selectButton ? engine::Ref<engine::Object>(selectButton->object()) : nullptr});

    setActive(newLevelAlert, false);
    // Trimming and lower case let a configured " Future " match the world FUTURE. Its badge then
    // stays until "futurelevel01" is completed; an empty setting shows no badge.
    const std::string announced =
        text::toLower(text::trim(EnvironmentController::stringForKey("newLevelContent")));
    if (!announced.empty() && announced == worldName && !levels.IsLevelCompleted(announced + "level01")) {
        setActive(newLevelAlert, true);
    }
}

void WorldItemDisplay::worldSelectPressed() {
    // The card only reports its world; what a selection does is up to the parent that handles the
    // message.
    object().sendUp("worldWasSelected", worldType);
}

void WorldItemDisplay::worldInfoPressed() {
    WorldInfoPanel::displayWorldInfo(worldType);
}
