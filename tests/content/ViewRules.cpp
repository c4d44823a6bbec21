#include "content/ViewRules.h"

#include "core/text/Text.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "ui_framework/manager/UIManager.h"
#include "ui_framework/views/UIView.h"

using Corvane::Pulsira::UIManager;

namespace {

const UIManager& gameManager() {
    const engine::Ref<engine::Object> services = engine::loadTemplate("Templates/Services/UIFramework");
    return *engine::Ref<UIManager>(services->get<UIManager>());
}

void checkView(const UIView& view, std::string_view path) {
    if (!view.hasAnimationsThatEnd()) {
        engine::log::error("{}.xml: the view '{}' needs a show and a hide animation that end", path,
                           view.object().name());
    }
    // A widget leaves its menu to the file that includes it.
    const std::string& id = view.menu().menuDefinition.id;
    if (!path.starts_with("Widgets/") && !gameManager().GetMenusAssetContainingID(id)) {
        engine::log::error("{}.xml: the view '{}' has the menu id '{}', which is not in Config/Interface",
                           path, view.object().name(), id);
    }
}

void checkCatalogues(const auto& catalogues, const auto& allDefinitions) {
    for (const auto& catalogue : catalogues) {
        if (catalogue && (catalogue->DuplicateStringError() || catalogue->EmptyStringError())) {
            engine::log::error("{}.xml has a name that is empty or stands twice", catalogue->path());
        }
    }
    using Definition = Corvane::Pulsira::PulsiraDefinitions::Definition;
    for (const Definition& definition : allDefinitions) {
        if (std::ranges::count(allDefinitions, definition.id, &Definition::id) > 1) {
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
