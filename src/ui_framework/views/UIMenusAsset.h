/*
 * Adds a category prefix to the shared catalogue and describes both to the engine; the inherited
 * entries go by the field name "menus", and "Menu" is the kind reported for them.
 */
#pragma once

#include "ui_framework/definitions/Catalogue.h"
#include "ui_framework/definitions/PulsiraDefinitions.h"

namespace Corvane::Pulsira {

/// A catalogue of the menus of one category.
class UIMenusAsset : public Catalogue<PulsiraDefinitions::MenuDefinition> {
public:
    static void describe(engine::Type<UIMenusAsset>& type) {
        type.field("categoryPrefix", &UIMenusAsset::categoryPrefix);
        type.field("menus", &UIMenusAsset::entries);
    }

    std::string categoryPrefix;

protected:
    std::string_view entryKind() const override { return "Menu"; }
};

} // namespace Corvane::Pulsira
