/*
 * Loads the interface's templates one by one and logs an error for each that breaks a rule. The
 * rules for buttons and number labels hand a test for a single object to forbid, which walks the
 * templates with it, while the rule for panels looks at the root of each template in "UI" itself.
 */
#include "content/InterfaceRules.h"

#include "core/text/Text.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundOnClick.h"
#include "screens/panels/PanelMover.h"

namespace {

using engine::Object;

/// Logs `breach` for each object of the interface's templates that `breaks` the rule.
void forbid(bool (*breaks)(const Object&), std::string_view breach) {
    for (const char* folder : {"UI", "Widgets", "Templates/Boot", "Templates/Views"}) {
        for (const std::string& path : engine::resources::list(folder, ".xml")) {
            const auto check = [&](const Object& object) {
                if (breaks(object)) {
                    engine::log::error("{}.xml: {} {}", path, object.path(), breach);
                }
            };
            if (const Object* root = engine::loadTemplate(path)) {
                // Inactive objects are visited too, since the game may show them later. A template
                // that does not load is passed over here.
                root->visit(check, engine::Search::IncludeInactive);
            }
        }
    }
}

// True for "3/5" or "x10", but not for "Level 3", which has other letters, or "--", which has no
// digit.
bool isNumber(std::string_view shown) {
    return std::ranges::any_of(shown, text::isDigit) &&
           shown.find_first_not_of("0123456789 +-x/:.,%") == std::string_view::npos;
}

} // namespace

void everyPanelCanBeShown() {
    for (const std::string& path : engine::resources::list("UI", ".xml")) {
        const Object* root = engine::loadTemplate(path);
        const PanelMover* mover = root ? root->get<PanelMover>() : nullptr;
        // A template that fails to load has no mover either, so it ends in this error as well.
        if (!mover || !mover->panelMethodologyComponent()) {
            engine::log::error("{}.xml needs a PanelMover and a screen component on its root", path);
        } else if (!mover->resourcePath.empty() && mover->resourcePath != path) {
            engine::log::error("{}.xml calls itself {}", path, mover->resourcePath);
        }
    }
}

void everyButtonSounds() {
    forbid(
        [](const Object& object) {
            return object.get<engine::Button>() && !object.get<SoundOnClickButton>();
        },
        "is a button without a SoundOnClickButton");
}

void everyNumberLabelIsLocked() {
    forbid(
        [](const Object& object) {
            const auto* label = object.get<engine::Label>();
            const auto* container = object.get<LocalizedTextContainer>();
            // A container with a locKey is left out, even if its label is written with a number.
            return label && container && container->locKey.empty() && isNumber(label->text()) &&
                   !container->lockLTR;
        },
        "shows a number without lockLTR");
}
