/*
 * Opens an information panel for a chosen world and fills it as it moves in. displayWorldInfo
 * stores the world and its art in a shared ShownWorld and then shows the panel by its path;
 * panelWillMoveIn reads them back. The choice has to be stored before the panel is shown, and a
 * later call replaces it.
 */
#include "screens/map/WorldInfoPanel.h"

#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/panels/PanelHelper.h"
#include "terrain/catalogue/LevelSaveController.h"

namespace {

/// The world that the panel shows next, its picture and its ability's icon.
struct ShownWorld {
    WorldType worldType = WorldType::NONE;
    engine::Art worldImage;
    engine::Art abilityIcon;
};

} // namespace

void WorldInfoPanel::describe(engine::Type<WorldInfoPanel>& type) {
    type.field("worldTitle", &WorldInfoPanel::worldTitle);
    type.field("description", &WorldInfoPanel::description);
    type.field("worldImage", &WorldInfoPanel::worldImage);
    type.field("abililtyIcon", &WorldInfoPanel::abililtyIcon);
    type.field("reccAbilityHolder", &WorldInfoPanel::reccAbilityHolder);
    type.method("hideWorldInfo", &WorldInfoPanel::hideWorldInfo);
}

void WorldInfoPanel::displayWorldInfo(WorldType world) {
    ShownWorld& shown = engine::service<ShownWorld>();
    shown.worldType = world;
    shown.worldImage = LevelSaveController::instance()->GetWorldImageForWorld(world);
    shown.abilityIcon = LevelSaveController::instance()->GetAbilityIconForWorld(world);
    PanelHelper::show(resourcePath);
}

void WorldInfoPanel::hideWorldInfo() {
    PanelHelper::hide(resourcePath);
}

void WorldInfoPanel::panelWillMoveIn() {
    const ShownWorld& shown = engine::service<ShownWorld>();
    // The enum's name in lower case completes both text keys, so FUTURE leads to "theme_future"
    // and "worldinfo_future". A new world needs texts under both keys.
    const std::string worldName = text::toLower(engine::enumName(shown.worldType));
    worldTitle->setLocalizationKey("theme_" + worldName);
    description->presetAR();
    description->setLocalizationKey("worldinfo_" + worldName);
    // A world without a picture of its own shows none rather than another world's.
    worldImage->setArt(shown.worldImage);
    worldImage->object().setActive(shown.worldImage != nullptr);
    // Without an icon for the world, the image keeps the art it already has.
    if (shown.abilityIcon) {
        abililtyIcon->setArt(shown.abilityIcon);
    }
    // The recommended ability is shown for every world except FUTURE.
    reccAbilityHolder->setActive(shown.worldType != WorldType::FUTURE);
}
