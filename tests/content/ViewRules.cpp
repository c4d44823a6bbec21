#include "content/ViewRules.h"

#include "core/text/Text.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "ui_framework/manager/UIManager.h"
#include "ui_framework/views/UIView.h"

using Corvane::Pulsira::UIManager;

namespace {

/// The game's UI manager, running, so that references find their catalogues as they do in the game.
const UIManager& gameManager() {
    if (!UIManager::MainUIManager()) {
        engine::instantiate(*engine::loadTemplate("Templates/Services/UIFramework"));
    }
    return *UIManager::MainUIManager();
}

void checkView(const UIView& view, std::string_view path) {
    if (!view.hasAnimationsThatEnd()) {
        engine::log::error("{}.xml: the view '{}' needs a show and a hide animation that end", path,
                           view.object().name());
    }
    // A widget leaves its menu to the file that includes it.
    gameManager();
    if (!path.starts_with("Widgets/") && view.menu().MenuOrManagerMissing()) {
        engine::log::error("{}.xml: the view '{}' has the menu id '{}', which is not in Config/Interface",
                           path, view.object().name(), view.menu().menuDefinition.id);
    }
}

void checkCatalogues(const auto& catalogues, const auto& allDefinitions) {
    for (const auto& catalogue : catalogues) {
        if (catalogue && (catalogue->DuplicateStringError() || catalogue->EmptyStringError())) {
            engine::log::error("{}.xml has a name that is empty or stands twice", catalogue->path());
        }
        // It names each entry of an id that stands twice in it, and this line the file.
        if (catalogue && catalogue->DuplicateIDError()) {
            catalogue->FindDuplicateIDS();
            engine::log::error("{}.xml has an id that stands twice", catalogue->path());
        }
    }
    using Definition = Corvane::Pulsira::PulsiraDefinitions::Definition;
    for (const Definition& definition : allDefinitions) {
        const auto holders = std::ranges::count_if(
            catalogues, [&](const auto& catalogue) { return catalogue && catalogue->find(definition.id); });
        if (holders > 1) {
            engine::log::error("Config/Interface: {} has a duplicate id of {}", definition.name,
                               definition.id);
        }
    }
}

} // namespace

void everyViewIsComplete() {
    for (const std::string& path : engine::resources::list("", ".xml")) {
        // A view that a file only includes is checked in the file that it comes from.
        const std::string source = engine::resources::read(path + ".xml").value_or("");
        const bool hasViews = text::contains(source, "<UIView") || text::contains(source, "Widgets/Prompt");
        if (const engine::Object* root = hasViews ? engine::loadTemplate(path) : nullptr) {
            for (const UIView* view : root->findAllInChildren<UIView>(engine::Search::IncludeInactive)) {
                checkView(*view, path);
            }
        }
    }
}

void everyCatalogueIsWellFormed() {
    const UIManager& manager = gameManager();
    checkCatalogues(manager.data().menusAssets, manager.GetMenusDefinitions());
    checkCatalogues(manager.data().eventsAssets, manager.GetEventDefinitions());
    checkCatalogues(manager.data().audiosAsset, manager.GetAudioDefinitions());
}
