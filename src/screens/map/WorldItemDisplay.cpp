#include "screens/map/WorldItemDisplay.h"

#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/map/WorldInfoPanel.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialRows.h"

namespace {

void setActive(engine::Object* object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

void show(engine::Image* image, const engine::Art& art) {
    if (image && art) {
        image->setArt(art);
    }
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
    object().setActive(true);
    setActive(unlockedState, isUnlocked);
    setActive(lockedState, !isUnlocked);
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
    NotificationServer::postNotification(
        "WorldSelectItemEnabled",
        TutorialWorldRow{.worldType = worldType,
                         .row = object(),
                         .selectButton =
                             selectButton ? engine::Ref<engine::Object>(selectButton->object()) : nullptr});

    setActive(newLevelAlert, false);
    const std::string announced =
        text::toLower(text::trim(EnvironmentController::stringForKey("newLevelContent")));
    if (!announced.empty() && announced == worldName && !levels.IsLevelCompleted(announced + "level01")) {
        setActive(newLevelAlert, true);
    }
}

void WorldItemDisplay::worldSelectPressed() {
    object().sendUp("worldWasSelected", worldType);
}

void WorldItemDisplay::worldInfoPressed() {
    WorldInfoPanel::displayWorldInfo(worldType);
}
