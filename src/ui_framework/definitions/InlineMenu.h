#pragma once

#include "ui_framework/definitions/PulsiraDefinitions.h"
#include "ui_framework/radio/PulsiraRadio.h"

namespace Corvane::Pulsira::PulsiraClasses {

/// A component's reference to a menu, written as its id.
struct InlineMenu {
    static InlineMenu parse(std::string_view id) { return {{id, id}}; }

    std::string Name() const { return menuDefinition.Name(); }
    bool IsValid() const { return menuDefinition.IsValid(); }
    bool IsSameAs(std::string_view other) const { return Name() == other; }

    /// The menu has an id that no catalogue of the main UI manager holds, or there is no such manager.
    bool MenuOrManagerMissing() const;

    void ShowMenu() const { setShown(true); }
    void HideMenu() const { setShown(false); }
    void setShown(bool show) const {
        if (IsValid()) {
            PulsiraRadioSystem::PulsiraRadio::InvokeUIView(Name(), show);
        }
    }

    PulsiraDefinitions::MenuDefinition menuDefinition;
};

/// One step that shows or hides a menu, written as "ID" or "hide ID".
struct MenuViewAction {
    static MenuViewAction parse(std::string_view text) {
        constexpr std::string_view prefix = "hide ";
        const bool hide = text.starts_with(prefix);
        return {InlineMenu::parse(text.substr(hide ? prefix.size() : 0)), hide};
    }

    void DoAction() const { menu.setShown(!hide); }

    InlineMenu menu;
    bool hide = false;
};

} // namespace Corvane::Pulsira::PulsiraClasses
